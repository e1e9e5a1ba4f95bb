; The benchmark's typist: stays resident and, at every timer tick, types
; the character in the top left cell of the screen into the BIOS keyboard
; buffer (int 16h 05h) when it changed since the last tick.
        bits 16
        org 100h
        jmp install

last_seen   db 0

tick:
        push ax
        push cx
        push ds
        mov ax, 0B800h
        mov ds, ax
        mov cl, [0]
        cmp cl, [cs:last_seen]
        je .chain
        mov [cs:last_seen], cl
        xor ch, ch
        mov ah, 05h
        int 16h
.chain:
        pop ds
        pop cx
        pop ax
        jmp far [cs:old_tick]

old_tick    dd 0
resident_end:

install:
        push ds
        mov ax, 0B800h
        mov ds, ax
        mov al, [0]
        pop ds
        mov [last_seen], al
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
