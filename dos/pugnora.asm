; The plugin as the host starts it under DOSBox: the bout itself is fought
; by "pugnora --bridge" on the system's side (Linux or Windows) of the same
; folder. This program asks for the bout with a request file, waits for the
; bridge's answer file and ends with the bout's outcome as its errorlevel: 0
; once the result files are complete, 1 when the bout failed, was given up
; (Esc, or Ctrl+Break), could not be asked for, or when the bridge that took
; it went quiet. It leaves no file of its own behind.
;
; The files begin with the format line "pugnora-bridge 3":
;   PUGNORA.REQ  request ID          (ID: 8 hex digits, unique per request)
;   PUGNORA.LIV  stub ID alive TICKS (this program's sign of life)
;   PUGNORA.ANS  bout ID taken N | bout ID screen N (the bridge serves it;
;                N is new at every renewal) | bout ID ok | bout ID failed,
;                then the cause on a line
;
; Each side knows when the other is gone. PUGNORA.LIV is written before the
; request and rewritten in place about once a second (TICKS: the BIOS
; clock's count) until this program ends, which removes it. Once the
; request is taken, from under its name or by the answer, the bridge renews
; its answer once a second; when that answer has not changed for 5 seconds
; the bridge is gone, and this program ends.
;
; "screen" (pugnora --bridge --dos-screen) makes this program the bout's
; screen and keyboard until the answer says ok or failed: every tick it
; shows the newest frame, PUGNORA.SCR (a 4-byte generation, the 4,000
; bytes of video memory, the cursor's row and column), and sends the keys
; typed since the last tick as PUGKnnnn.KEY, nnnn counting from 0000 in
; hex (a character each, or 0 and the scan code); Esc is then a key of the
; bout, and Ctrl+Break the way out. It leaves the last frame on the screen.
;
; The test switch /S FILE writes the last frame shown, 4,000 bytes, to FILE
; at the end.
;
; DOSBox keeps its own listing of a folder and does not see files that
; the system's side creates until it is refreshed; making and removing a folder in the
; plugin folder refreshes it, so that is done before every look.
;
; Built with: nasm -f bin -o pugnora.com pugnora.asm
        bits 16
        cpu 386
        org 100h

TICKS_PER_LOOK  equ 2           ; a look for the answer every ~110 ms
LIFE_TICKS      equ 18          ; this program's sign renewed every ~1 s
QUIET_TICKS     equ 91          ; the bridge gone after ~5 s without a sign
ANSWER_MAX      equ 512
ESC_KEY         equ 1Bh
FRAME_BYTES     equ 4 + 4000 + 2
KEYS_MAX        equ 64              ; bytes of keys kept for one tick
NAME_MAX        equ 64
LINE_MAX        equ 255             ; bytes of a line printed

start:
        cld
        call read_switches
        call hook_break
        mov si, msg_waiting
        call print_line
        call make_request_id
        mov si, request_id
        mov di, life_id
        mov cx, 8
        rep movsb
        call remove_answer      ; left for a program that was stopped
        call write_life
        jc request_failed
        call write_request
        jc request_failed

; Every tick: a give-up heeded; in "screen" mode the bout's keys and frame
; carried and a look for the answer, else Esc heeded and a look every
; TICKS_PER_LOOK ticks.
wait_loop:
        call wait_tick
        cmp byte [break_flag], 0
        jne give_up
        cmp byte [screen_mode], 0
        jne .screen
        mov ah, 01h             ; a key waiting?
        int 16h
        jz .no_key
        mov ah, 00h
        int 16h
        cmp al, ESC_KEY
        je give_up
.no_key:
        dec byte [look_countdown]
        jnz .heard
        mov byte [look_countdown], TICKS_PER_LOOK
        call refresh
        jmp .look
.screen:
        call collect_keys
        call refresh
        call send_keys
        call show_frame
.look:
        call read_answer
        jc .no_answer
        call act_on_answer
.no_answer:
        call check_taken
.heard:
        cmp byte [watching], 0
        je wait_loop
        cmp word [quiet], QUIET_TICKS
        jb wait_loop
        jmp bridge_gone

; ---------------------------------------------------------------------------
; The way out: the folder refreshed, so that the host's own opens see the
; bridge's files, and the errorlevel in AL.
finish:
        push ax
        cmp byte [screen_mode], 0
        je .refresh
        call save_frame
        call remove_screen_files
.refresh:
        call remove_life
        call refresh
        call unhook_break
        pop ax
        mov ah, 4Ch
        int 21h

request_failed:
        mov si, msg_no_request
        call print_line
        mov al, 1
        jmp finish

; Esc, or Ctrl+Break: a request not yet taken is withdrawn; one taken is
; given up, which the bridge sees by this program's sign of life gone.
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

; The bridge that took the request went quiet: its last answer is stale.
bridge_gone:
        call remove_answer
        mov si, msg_bridge_gone
        call print_line
        mov al, 1
        jmp finish

; ---------------------------------------------------------------------------
; The answer in `answer` (zero-terminated): of another format, refused; of
; another request (left by a bout given up), ignored; that the bout is
; served, a sign of life of the bridge; else the outcome, which ends this
; program. Returns only to wait on.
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
        jne .wait_on            ; not ours
        lodsb
        cmp al, ' '
        jne not_an_answer
        mov bx, si              ; the answer's word
        mov di, ok_word
        mov cx, ok_word_size
        repe cmpsb
        je bout_done
        mov si, bx
        mov di, taken_word
        mov cx, taken_word_size
        repe cmpsb
        je .served_there
        mov si, bx
        mov di, screen_word
        mov cx, screen_word_size
        repe cmpsb
        je .served_here
        mov si, bx
        mov di, failed_word
        mov cx, failed_word_size
        repe cmpsb
        jne not_an_answer
        ; SI: the cause, on a line of its own
        push si
        call final_frame
        pop si
        call remove_answer
        push si
        mov si, msg_failed
        call print_line
        pop si
        call print_line
        mov al, 1
        jmp finish
.served_here:
        mov byte [screen_mode], 1
        jmp .served
.served_there:
        cmp byte [told_served], 0
        jne .served
        mov byte [told_served], 1
        push si
        mov si, msg_served_there
        call print_line
        pop si
; SI: the renewal's digits; new ones are the bridge's sign of life.
.served:
        mov byte [watching], 1
        mov di, renewal_seen
        mov cx, 8
        push si
        repe cmpsb
        pop si
        je .wait_on
        mov di, renewal_seen
        mov cx, 8
        rep movsb
        mov word [quiet], 0
.wait_on:
        ret

; Until the answer says that the bout is served, a request gone from under
; its name was taken all the same: from then on the bridge must show signs
; of life.
check_taken:
        cmp byte [watching], 0
        jne .done
        mov dx, name_request
        mov ax, 3D00h
        int 21h
        jc .taken
        mov bx, ax
        mov ah, 3Eh
        int 21h
        ret
.taken:
        mov byte [watching], 1
        mov word [quiet], 0
.done:
        ret

bout_done:
        call final_frame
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


; The frame written just before the closing answer, which the refresh
; before it may have missed. A bout fought quickly can be answered before
; its "screen" answer was seen: its frame is there all the same.
final_frame:
        call refresh
        call show_frame
        mov al, [frame_shown]
        or [screen_mode], al
        ret

; The keys waiting in the BIOS buffer onto `keys`, as many as fit.
collect_keys:
        mov ah, 01h
        int 16h
        jz .done
        mov bx, [key_count]
        cmp bx, KEYS_MAX - 2
        ja .done
        mov ah, 00h
        int 16h
        cmp al, 0
        je .special
        cmp al, 0E0h
        jne .plain
        cmp ah, 0
        je .plain
.special:
        mov byte [keys + bx], 0
        inc bx
        mov al, ah
.plain:
        mov [keys + bx], al
        inc bx
        mov [key_count], bx
        jmp collect_keys
.done:
        ret

; The keys collected as the next key file, written whole and renamed; kept
; for the next tick when that fails.
send_keys:
        cmp word [key_count], 0
        je .done
        call name_key_file
        mov dx, name_new_keys
        xor cx, cx
        mov ah, 3Ch
        int 21h
        jc .done
        mov bx, ax
        mov dx, keys
        mov cx, [key_count]
        mov ah, 40h
        int 21h
        jc .close_and_drop
        cmp ax, cx
        jne .close_and_drop
        mov ah, 3Eh
        int 21h
        jc .drop
        mov dx, name_new_keys
        mov di, name_keys
        push ds
        pop es
        mov ah, 56h
        int 21h
        jc .drop
        mov word [key_count], 0
        inc word [key_sequence]
.done:
        ret
.close_and_drop:
        mov ah, 3Eh
        int 21h
.drop:
        mov dx, name_new_keys
        mov ah, 41h
        int 21h
        ret

; name_keys for the file numbered key_sequence.
name_key_file:
        movzx eax, word [key_sequence]
        mov di, name_keys + 7
        mov cx, 4
        jmp put_hex

; The frame file, when whole and new, copied to video memory and the
; cursor placed.
show_frame:
        mov dx, name_frame
        mov ax, 3D00h
        int 21h
        jc .done
        mov bx, ax
        mov dx, frame_in
        mov cx, FRAME_BYTES
        mov ah, 3Fh
        int 21h
        call close_file
        jc .done
        cmp ax, FRAME_BYTES
        jne .done
        mov eax, [frame_in]
        cmp byte [frame_shown], 0
        je .new
        cmp eax, [shown]
        je .done
.new:
        mov byte [frame_shown], 1
        mov si, frame_in
        mov di, shown
        mov cx, FRAME_BYTES
        push ds
        pop es
        rep movsb
        mov si, shown + 4
        push es
        mov ax, 0B800h
        mov es, ax
        xor di, di
        mov cx, 2000
        rep movsw
        pop es
        mov ah, 02h
        xor bh, bh
        mov dh, [shown + 4 + 4000]
        mov dl, [shown + 4 + 4001]
        int 10h
.done:
        ret

; The frame and the key files this program read or wrote: none stays.
remove_screen_files:
        mov dx, name_frame
        mov ah, 41h
        int 21h
        mov ax, [key_sequence]
        mov [key_count], ax     ; the files not yet taken, counted down
.key_file:
        cmp word [key_count], 0
        je .done
        dec word [key_sequence]
        dec word [key_count]
        call name_key_file
        mov dx, name_keys
        mov ah, 41h
        int 21h
        jmp .key_file
.done:
        ret

; /S FILE: the last frame shown written to FILE.
save_frame:
        cmp byte [save_name], 0
        je .done
        cmp byte [frame_shown], 0
        je .done
        mov dx, save_name
        xor cx, cx
        mov ah, 3Ch
        int 21h
        jc .done
        mov bx, ax
        mov dx, shown + 4
        mov cx, 4000
        mov ah, 40h
        int 21h
        mov ah, 3Eh
        int 21h
.done:
        ret

; The command tail: /S FILE keeps FILE's name in `save_name`.
read_switches:
        mov si, 81h
        xor ch, ch
        mov cl, [80h]
.find:
        jcxz .done
        lodsb
        dec cx
        cmp al, '/'
        jne .find
        jcxz .done
        lodsb
        dec cx
        or al, 20h
        cmp al, 's'
        jne .find
.blank:
        jcxz .done
        cmp byte [si], ' '
        jne .name
        inc si
        dec cx
        jmp .blank
.name:
        mov di, save_name
        mov dx, NAME_MAX - 1
.char:
        jcxz .end
        lodsb
        dec cx
        cmp al, ' '
        jbe .end
        mov [di], al
        inc di
        dec dx
        jnz .char
.end:
        mov byte [di], 0
.done:
        ret

; ---------------------------------------------------------------------------
; request_id: the BIOS tick count at the start, as 8 hex digits.
make_request_id:
        mov di, request_id + 7
        ; falls through
; The BIOS tick count as 8 hex digits, written backwards from DI.
put_ticks:
        push es
        mov ax, 40h
        mov es, ax
        mov eax, [es:6Ch]
        pop es
        mov cx, 8
        ; falls through
; The CX last hex digits of EAX, written backwards from DI.
put_hex:
        mov bl, al
        and bx, 0Fh
        mov dl, [hex_digits + bx]
        mov [di], dl
        dec di
        shr eax, 4
        loop put_hex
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

; The sign of life written in place with the BIOS clock's count, so that it
; is new every time; CF set when it could not be written.
write_life:
        mov di, life_ticks + 7
        call put_ticks
        mov dx, name_life
        xor cx, cx
        mov ah, 3Ch
        int 21h
        jc .done
        mov bx, ax
        mov dx, life_text
        mov cx, life_text_size
        mov ah, 40h
        int 21h
        call close_file
        jc .done
        cmp ax, life_text_size
        je .done
        stc
.done:
        ret

; Closes the file handle in BX, keeping AX and the flags of the read or the
; write before it.
close_file:
        pushf
        push ax
        mov ah, 3Eh
        int 21h
        pop ax
        popf
        ret

remove_life:
        mov dx, name_life
        mov ah, 41h
        int 21h
        ret

; Ctrl+Break (the BIOS's int 1Bh) and DOS's Ctrl+C (int 23h) only ask this
; program to give up, so that it never ends without removing its files.
; DOS puts int 23h back itself when a program ends; int 1Bh is put back
; here.
hook_break:
        mov ax, 351Bh
        int 21h
        mov [old_break], bx
        mov [old_break + 2], es
        push ds
        pop es
        mov dx, on_break
        mov ax, 251Bh
        int 21h
        mov ax, 2523h
        int 21h
        ret

unhook_break:
        push ds
        lds dx, [old_break]
        mov ax, 251Bh
        int 21h
        pop ds
        ret

on_break:
        mov byte [cs:break_flag], 1
        iret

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
; Each tick counts towards the bridge's silence, and every LIFE_TICKS the
; sign of life is renewed.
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
        cmp word [quiet], 0FFFFh
        je .counted
        inc word [quiet]
.counted:
        dec byte [life_countdown]
        jnz .done
        mov byte [life_countdown], LIFE_TICKS
        call write_life
.done:
        ret

; Prints the text at SI up to its end (a zero) or its line end, at most
; LINE_MAX bytes, and then a line end (print_line) or nothing
; (print_part). A control byte is printed as '?': text of the other side
; never reaches DOS's console driver as a command.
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
        mov di, line_out
        xor cx, cx
.copy:
        mov al, [si]
        cmp al, 0
        je .write
        cmp al, 13
        je .write
        cmp al, 10
        je .write
        cmp cx, LINE_MAX
        je .write
        cmp al, ' '
        jae .kept
        mov al, '?'
.kept:
        mov [di], al
        inc si
        inc di
        inc cx
        jmp .copy
.write:
        mov dx, line_out
        mov bx, 1
        mov ah, 40h
        int 21h
        pop si
        ret

; ---------------------------------------------------------------------------
msg_waiting      db "pugnora: waiting for the bridge, pugnora --bridge; Esc gives up.", 0
msg_served_there db "pugnora: the bout is fought in the pugnora window; Esc gives up.", 0
msg_no_request   db "pugnora: the request PUGNORA.REQ cannot be written in this folder.", 0
msg_withdrawn    db "pugnora: given up; the request was withdrawn.", 0
msg_given_up     db "pugnora: given up; the bout ends without a result.", 0
msg_bridge_gone  db "pugnora: the bridge gave no sign of life for 5 seconds; the bout ends without a result.", 0
msg_failed       db "pugnora: the bout failed:", 0
msg_other_format db "pugnora: the bridge answered in another format: ", 0
msg_this_format  db "pugnora: this program speaks pugnora-bridge 3; use the pugnora.com of the same pugnora.", 0
msg_not_answer   db "pugnora: PUGNORA.ANS is not an answer of the bridge.", 0
line_end         db 13, 10

name_request     db "PUGNORA.REQ", 0
name_new_request db "PUGNORA.NEW", 0
name_answer      db "PUGNORA.ANS", 0
name_life        db "PUGNORA.LIV", 0
name_refresh     db "PUGNORA.RFD", 0
name_frame       db "PUGNORA.SCR", 0
name_new_keys    db "PUGNORA.KNW", 0
name_keys        db "PUGK0000.KEY", 0

hex_digits       db "0123456789ABCDEF"

format_line      db "pugnora-bridge 3", 13, 10
format_line_size equ $ - format_line
bout_word        db "bout "
bout_word_size   equ $ - bout_word
ok_word          db "ok", 13, 10
ok_word_size     equ $ - ok_word
failed_word      db "failed", 13, 10
failed_word_size equ $ - failed_word
taken_word       db "taken "
taken_word_size  equ $ - taken_word
screen_word      db "screen "
screen_word_size equ $ - screen_word

request_text     db "pugnora-bridge 3", 13, 10, "request "
request_id       db "00000000", 13, 10
request_text_size equ $ - request_text
life_text        db "pugnora-bridge 3", 13, 10, "stub "
life_id          db "00000000 alive "
life_ticks       db "00000000", 13, 10
life_text_size   equ $ - life_text

look_countdown   db TICKS_PER_LOOK
life_countdown   db LIFE_TICKS
screen_mode      db 0
watching         db 0       ; the request was taken
told_served      db 0
break_flag       db 0
quiet            dw 0       ; ticks since the bridge's last sign of life
renewal_seen     db "        "
old_break        dd 0
frame_shown      db 0
key_count        dw 0
key_sequence     dw 0
save_name        times NAME_MAX db 0

; Past the image, uninitialised.
answer           equ $                          ; ANSWER_MAX + 1 bytes
keys             equ answer + ANSWER_MAX + 1     ; KEYS_MAX bytes
frame_in         equ keys + KEYS_MAX             ; FRAME_BYTES bytes
shown            equ frame_in + FRAME_BYTES      ; FRAME_BYTES bytes
line_out         equ shown + FRAME_BYTES         ; LINE_MAX bytes
