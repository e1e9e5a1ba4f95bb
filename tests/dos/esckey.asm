; Puts Esc into the BIOS keyboard buffer, as if typed: DOSBox takes no key
; from a test's dummy display, so the next program finds it waiting.
        bits 16
        org 100h
        mov ah, 05h
        mov cx, 011Bh           ; scan code 1, character Esc
        int 16h
        mov ax, 4C00h
        int 21h
