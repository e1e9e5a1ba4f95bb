#pragma once
// What every web page the programs write shares: text escaped for HTML, and
// a head whose security policy lets the page ask for nothing beyond itself.
#include <string>
#include <string_view>

namespace pugnora {

// Text for an element's content or an attribute's value.
std::string HtmlEscaped(std::string_view text);

// The page from its doctype to the end of its head: `title` (UTF-8, escaped
// here) and the style sheet `style`. Its policy allows no request, only the
// page's own style and, when `scripts`, its own scripts.
std::string PageHead(std::string_view title, std::string_view style, bool scripts);

}  // namespace pugnora
