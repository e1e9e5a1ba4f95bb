; A host's way of starting the plugin: exec PUGNORA.EXE from the current
; folder with an empty command line, then end with its errorlevel, so that
; a batch sees what the host would.
        bits 16
        org 100h
        ; An exec needs the memory this program does not use.
        mov sp, stack_top
        mov bx, (stack_top - $$ + 100h + 15) / 16
        mov ah, 4Ah
        int 21h
        jc failed
        mov [parameters + 4], cs    ; command tail
        mov [parameters + 8], cs    ; FCB 1
        mov [parameters + 12], cs   ; FCB 2
        mov dx, plugin
        mov bx, parameters
        push ds
        pop es
        mov ax, 4B00h
        int 21h
        ; The exec keeps nothing but CS, so the stack is set again.
        mov bx, cs
        mov ds, bx
        mov es, bx
        cli
        mov ss, bx
        mov sp, stack_top
        sti
        jc failed
        mov ah, 4Dh
        int 21h
        mov ah, 4Ch
        int 21h
failed:
        mov dx, cannot_start
        mov ah, 09h
        int 21h
        mov ax, 4C02h
        int 21h

plugin       db "PUGNORA.EXE", 0
cannot_start db "host: cannot start PUGNORA.EXE", 13, 10, "$"
tail         db 0, 13
fcb          db 0, "           ", 0, 0, 0, 0
parameters   dw 0, tail, 0, fcb, 0, fcb, 0
        align 16
        times 256 db 0
stack_top:
