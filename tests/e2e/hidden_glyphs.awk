# Reads a pane captured with its colours (tmux capture-pane -e) and prints,
# for each row that has any, "row R: GLYPHS": the glyphs drawn in the colour
# of their background, which nobody can see. Colours compare as numbers
# (0 to 255, the basic and bright ones 0 to 15, or red,green,blue) or as the
# terminal's own foreground and background, which differ from each other.
function reset() { fg = "fg"; bg = "bg"; reverse = 0 }
function sgr(params,   n, p, i) {
  n = split(params, p, ";")
  if (n == 0) { reset(); return }
  for (i = 1; i <= n; i++) {
    c = p[i] + 0
    if (p[i] == "" || c == 0) reset()
    else if (c == 7) reverse = 1
    else if (c == 27) reverse = 0
    else if (c >= 30 && c <= 37) fg = c - 30
    else if (c >= 90 && c <= 97) fg = c - 90 + 8
    else if (c == 39) fg = "fg"
    else if (c >= 40 && c <= 47) bg = c - 40
    else if (c >= 100 && c <= 107) bg = c - 100 + 8
    else if (c == 49) bg = "bg"
    else if ((c == 38 || c == 48) && p[i + 1] == 5) { if (c == 38) fg = p[i + 2] + 0; else bg = p[i + 2] + 0; i += 2 }
    else if ((c == 38 || c == 48) && p[i + 1] == 2) { v = p[i + 2] "," p[i + 3] "," p[i + 4]; if (c == 38) fg = v; else bg = v; i += 4 }
  }
}
BEGIN { reset(); esc = sprintf("%c", 27) }
{
  hidden = ""
  line = $0
  while (length(line) > 0) {
    ch = substr(line, 1, 1)
    if (ch == esc && substr(line, 2, 1) == "[") {
      end = match(line, /[A-Za-z]/)
      if (substr(line, end, 1) == "m") sgr(substr(line, 3, end - 3))
      line = substr(line, end + 1)
      continue
    }
    line = substr(line, 2)
    if (ch == " ") continue
    shownFg = reverse ? bg : fg
    shownBg = reverse ? fg : bg
    if (shownFg "" == shownBg "") hidden = hidden ch
  }
  if (hidden != "") print "row " NR ": " hidden
}
