; The plugin as the host starts it under DOSBox: the bout itself is fought
; by "pugnora --bridge" on the Linux side of the same folder. This program
; asks for the bout with a request file, waits for the bridge's answer file
; and ends with the bout's outcome as its errorlevel: 0 once the result
; files are complete, 1 when the bout failed, was given up with Esc or
; could not be asked for. It leaves no file of its own behind.
;
; Both files begin with the format line "pugnora-bridge 1":
;   PUGNORA.REQ  request ID          (ID: 8 hex digits, unique per request)
;   PUGNORA.ANS  bout ID ok | bout ID failed, then the cause on a line
;
; DOSBox keeps its own listing of a folder and does not see files that
; Linux creates until it is refreshed; making and removing a folder in the
; plugin folder refreshes it, so that is done before every look.
;
; Built with: nasm -f bin -o pugnora.com pugnora.asm
        bits 16
        cpu 386
        org 100h

TICKS_PER_LOOK  equ 2           ; a look for the answer every ~110 ms
ANSWER_MAX      equ 512
ESC_KEY         equ 1Bh

start:
        cld
        mov si, msg_waiting
        call print_line
        call make_request_id
        call write_request
        jc request_failed

wait_loop:
        call wait_tick
        mov ah, 01h             ; a key waiting?
        int 16h
        jz .no_key
        mov ah, 00h
        int 16h
        cmp al, ESC_KEY
        je give_up
.no_key:
        dec byte [look_countdown]
        jnz wait_loop
        mov byte [look_countdown], TICKS_PER_LOOK
        call refresh
        call read_answer
        jc wait_loop
        jmp act_on_answer

; ---------------------------------------------------------------------------
; The way out: the folder refreshed, so that the host's own opens see the
; bridge's files, and the errorlevel in AL.
finish:
        push ax
        call refresh
        pop ax
        mov ah, 4Ch
        int 21h

request_failed:
        mov si, msg_no_request
        call print_line
        mov al, 1
        jmp finish

; Esc: a request not yet taken is withdrawn; one taken is fought on by the
; bridge, whose answer nobody reads then.
give_up:
        mov dx, name_request
        mov ah, 41h
        int 21h
        mov si, msg_withdrawn
        jnc .said
        mov si, msg_given_up
.said:
        call print_line
        mov al, 1
        jmp finish

; ---------------------------------------------------------------------------
; The answer in `answer` (zero-terminated): of another format, refused; of
; another request (left by a bout given up), ignored; else the outcome.
act_on_answer:
        mov si, answer
        mov di, format_line
        mov cx, format_line_size
        repe cmpsb
        jne other_format
        mov di, bout_word
        mov cx, bout_word_size
        repe cmpsb
        jne not_an_answer
        mov di, request_id
        mov cx, 8
        repe cmpsb
        jne wait_loop           ; not ours
        lodsb
        cmp al, ' '
        jne not_an_answer
        push si
        mov di, ok_word
        mov cx, ok_word_size
        repe cmpsb
        pop si
        je bout_done
        mov di, failed_word
        mov cx, failed_word_size
        repe cmpsb
        jne not_an_answer
        ; SI: the cause
        call remove_answer
        push si
        mov si, msg_failed
        call print_part
        pop si
        call print_line
        mov al, 1
        jmp finish

bout_done:
        call remove_answer
        mov al, 0
        jmp finish

other_format:
        call remove_answer
        call remove_request
        mov si, msg_other_format
        call print_part
        mov si, answer
        call print_line
        mov si, msg_this_format
        call print_line
        mov al, 1
        jmp finish

not_an_answer:
        call remove_answer
        call remove_request
        mov si, msg_not_answer
        call print_line
        mov al, 1
        jmp finish

; ---------------------------------------------------------------------------
; request_id: the BIOS tick count at the start, as 8 hex digits.
make_request_id:
        push es
        mov ax, 40h
        mov es, ax
        mov eax, [es:6Ch]
        pop es
        mov di, request_id + 7
        mov cx, 8
.digit:
        mov bl, al
        and bx, 0Fh
        mov dl, [hex_digits + bx]
        mov [di], dl
        dec di
        shr eax, 4
        loop .digit
        ret

; The request written whole under a name of its own, then renamed: the
; bridge never reads half of it. CF set on failure, nothing left behind.
write_request:
        mov dx, name_new_request
        xor cx, cx
        mov ah, 3Ch
        int 21h
        jc .failed
        mov bx, ax
        mov dx, request_text
        mov cx, request_text_size
        mov ah, 40h
        int 21h
        jc .close_and_fail
        cmp ax, cx
        jne .close_and_fail
        mov ah, 3Eh
        int 21h
        jc .remove_and_fail
        call remove_request     ; left by a stub that was stopped
        mov dx, name_new_request
        mov di, name_request
        push ds
        pop es
        mov ah, 56h
        int 21h
        jc .remove_and_fail
        ret
.close_and_fail:
        mov ah, 3Eh
        int 21h
.remove_and_fail:
        mov dx, name_new_request
        mov ah, 41h
        int 21h
.failed:
        stc
        ret

remove_request:
        mov dx, name_request
        mov ah, 41h
        int 21h
        ret

remove_answer:
        mov dx, name_answer
        mov ah, 41h
        int 21h
        ret

; The answer's first ANSWER_MAX bytes into `answer`, zero-terminated; CF
; set when there is none yet.
read_answer:
        mov dx, name_answer
        mov ax, 3D00h
        int 21h
        jc .none
        mov bx, ax
        mov dx, answer
        mov cx, ANSWER_MAX
        mov ah, 3Fh
        int 21h
        jnc .read
        xor ax, ax
.read:
        mov si, ax
        mov byte [answer + si], 0
        mov ah, 3Eh
        int 21h
        clc
.none:
        ret

; DOSBox reads the folder's listing again when a folder is made in it.
refresh:
        mov dx, name_refresh
        mov ah, 39h
        int 21h
        mov dx, name_refresh
        mov ah, 3Ah
        int 21h
        ret

; Sleeps until the next BIOS tick (18.2 a second); hlt lets DOSBox idle.
wait_tick:
        push es
        mov ax, 40h
        mov es, ax
        mov ax, [es:6Ch]
.sleep:
        sti
        hlt
        cmp ax, [es:6Ch]
        je .sleep
        pop es
        ret

; Prints the text at SI up to its end (a zero) or its line end, and then a
; line end (print_line) or nothing (print_part).
print_line:
        call print_part
        mov dx, line_end
        mov cx, 2
        mov bx, 1
        mov ah, 40h
        int 21h
        ret
print_part:
        push si
        mov dx, si
        xor cx, cx
.count:
        mov al, [si]
        cmp al, 0
        je .write
        cmp al, 13
        je .write
        cmp al, 10
        je .write
        inc si
        inc cx
        jmp .count
.write:
        mov bx, 1
        mov ah, 40h
        int 21h
        pop si
        ret

; ---------------------------------------------------------------------------
msg_waiting      db "pugnora: the bout is fought in the pugnora window; Esc gives up.", 0
msg_no_request   db "pugnora: the request PUGNORA.REQ cannot be written in this folder.", 0
msg_withdrawn    db "pugnora: given up; the request was withdrawn.", 0
msg_given_up     db "pugnora: given up; the bout goes on in the pugnora window.", 0
msg_failed       db "pugnora: the bout failed: ", 0
msg_other_format db "pugnora: the bridge answered in another format: ", 0
msg_this_format  db "pugnora: this program speaks pugnora-bridge 1; use the pugnora.com of the same pugnora.", 0
msg_not_answer   db "pugnora: PUGNORA.ANS is not an answer of the bridge.", 0
line_end         db 13, 10

name_request     db "PUGNORA.REQ", 0
name_new_request db "PUGNORA.NEW", 0
name_answer      db "PUGNORA.ANS", 0
name_refresh     db "PUGNORA.RFD", 0

hex_digits       db "0123456789ABCDEF"

format_line      db "pugnora-bridge 1", 13, 10
format_line_size equ $ - format_line
bout_word        db "bout "
bout_word_size   equ $ - bout_word
ok_word          db "ok", 13, 10
ok_word_size     equ $ - ok_word
failed_word      db "failed", 13, 10
failed_word_size equ $ - failed_word

request_text     db "pugnora-bridge 1", 13, 10, "request "
request_id       db "00000000", 13, 10
request_text_size equ $ - request_text

look_countdown   db TICKS_PER_LOOK

answer:                         ; ANSWER_MAX + 1 bytes past the image
