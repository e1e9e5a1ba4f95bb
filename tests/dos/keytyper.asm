; A typist for a test's DOSBox, which takes no key from a dummy display:
; stays resident and types the keys of its command line into the BIOS
; keyboard buffer (int 16h 05h) from the timer tick, while later programs
; run. Each "_" waits a second before the keys after it; the keys between
; two waits are typed at one tick.
;   KEYTYPER ___xf_____y
        bits 16
        org 100h
        jmp install

TICKS_PER_SECOND equ 18

old_tick    dd 0
countdown   dw 0
next_key    dw script

tick:
        push ax
        push cx
        push si
        push ds
        mov ax, cs
        mov ds, ax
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
        xor ch, ch
        mov ah, 05h
        int 16h
        jmp .key
.wait:
        mov word [countdown], TICKS_PER_SECOND
.kept:
        mov [next_key], si
.chain:
        pop ds
        pop si
        pop cx
        pop ax
        jmp far [cs:old_tick]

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
