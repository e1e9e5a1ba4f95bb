; A typist for a test's DOSBox, which takes no key from a dummy display:
; stays resident and types the keys of its command line into the BIOS
; keyboard buffer (int 16h 05h) from the timer tick, while later programs
; run. Each "_" waits a second before the keys after it; the keys between
; two waits are typed at one tick. "~" types Esc; "!" is Ctrl+Break, whose
; interrupt (1Bh) the BIOS calls when it is pressed. A "*" echoes the
; screen from then on: the character of its top left cell is typed
; whenever it changed since the tick before (the benchmark's typist).
;   KEYTYPER ___xf_____y
;   KEYTYPER _____~
;   KEYTYPER *
        bits 16
        org 100h
        jmp install

TICKS_PER_SECOND equ 18

old_tick    dd 0
countdown   dw 0
next_key    dw script
echoing     db 0
last_seen   db 0

tick:
        push ax
        push cx
        push si
        push ds
        mov ax, cs
        mov ds, ax
        cmp byte [echoing], 0
        jne .echo
        cmp word [countdown], 0
        je .type
        dec word [countdown]
        jmp .chain
.type:
        mov si, [next_key]
.key:
        mov cl, [si]
        cmp cl, 0
        je .kept
        inc si
        cmp cl, '_'
        je .wait
        cmp cl, '*'
        je .start_echo
        cmp cl, '!'
        je .break
        xor ch, ch
        cmp cl, '~'
        jne .type_it
        mov cx, 011Bh           ; scan code 1, character Esc
.type_it:
        mov ah, 05h
        int 16h
        jmp .key
.break:
        int 1Bh
        jmp .key
.wait:
        mov word [countdown], TICKS_PER_SECOND
.kept:
        mov [next_key], si
        jmp .chain
.start_echo:
        mov byte [echoing], 1
        call top_left
        mov [last_seen], cl
        jmp .chain
.echo:
        call top_left
        cmp cl, [last_seen]
        je .chain
        mov [last_seen], cl
        xor ch, ch
        mov ah, 05h
        int 16h
.chain:
        pop ds
        pop si
        pop cx
        pop ax
        jmp far [cs:old_tick]

; CL: the character in the top left cell of the screen.
top_left:
        push ds
        mov cx, 0B800h
        mov ds, cx
        mov cl, [0]
        pop ds
        ret

script      times 80 db 0
resident_end:

install:
        ; The command line, blanks before it dropped, as the script.
        mov si, 81h
        mov di, script
        xor ch, ch
        mov cl, [80h]
.blank:
        jcxz .copied
        cmp byte [si], ' '
        jne .copy
        inc si
        dec cx
        jmp .blank
.copy:
        cmp cx, 79
        jbe .fits
        mov cx, 79
.fits:
        rep movsb
.copied:
        mov ax, 351Ch
        int 21h
        mov [old_tick], bx
        mov [old_tick + 2], es
        mov dx, tick
        mov ax, 251Ch
        int 21h
        mov dx, (resident_end - $$ + 100h + 15) / 16
        mov ax, 3100h
        int 21h
