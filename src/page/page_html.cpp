/*
 * Supplies the escaping and the opening markup for pages. PageHead runs the title through
 * HtmlEscaped but inserts the style as it is, so `style` must never hold a closing style tag.
 */
#include "page/page_html.h"

#include "util/version.h"

namespace pugnora {

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // One pass over the input, so the "&" of an inserted entity is not escaped again: "a<b"
    // becomes "a&lt;b". A single quote passes unchanged, so attribute values must stand in double
    // quotes.
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string PageHead(std::string_view title, std::string_view style, bool scripts) {
  std::string head = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  // Nothing may come from elsewhere: the page carries all it shows.
  head += "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'";
  // Either branch must close both the attribute and the tag. The policy stands before the style
  // because a policy in a meta element does not govern what precedes it.
  head += scripts ? "; script-src 'unsafe-inline'\">\n" : "\">\n";
  head += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  head += "<meta name=\"generator\" content=\"pugnora " + std::string(kVersion) + "\">\n";
  head += "<title>" + HtmlEscaped(title) + "</title>\n<style>" + std::string(style) + "</style>\n</head>\n";
  return head;
}

}  // namespace pugnora
