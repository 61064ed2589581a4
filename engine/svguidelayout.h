// SPDX-License-Identifier: MIT
#pragma once

// The one layout of the guide sheet (engine/svguide.h), in the forms its
// front ends take: HTML for a browser, the window's printout and the web
// page, SVG, and plain text. A title naming the edition, then one table a
// mode under its fixed fields; the passwords in DejaVu Sans Mono (which
// keeps 0, O, D and Q, and 1, I and l, plainly apart) at 13 pt, as they are
// entered, never broken inside; dark text on white; no row cut across a
// page. No Qt here.

#include "engine/svguide.h"

#include <string>

namespace svguide {

// The sheet's style sheet, every rule under the class guide-sheet, so that a
// page holding the sheet keeps its own look elsewhere.
std::string guideStyle();

// The sheet as one element, <div class="guide-sheet">: each row a <tr>
// with data-password (the password as entered), data-stage ("3-7",
// "Zintar", "special", "final") and, on Vs. rows, data-difficulty ("easy"
// … "very-hard"). Every text is escaped.
std::string guideHtmlElement(const GuideSheet &sheet);

// A print-ready page of its own: the element under guideStyle(), with the
// page's margins for print, nothing fetched from anywhere.
std::string guideHtmlDocument(const GuideSheet &sheet);

// One SVG picture of the whole sheet, sized in points.
std::string guideSvg(const GuideSheet &sheet);

// Plain text: the title, then each table under its heading and fixed
// fields, its columns aligned.
std::string guideText(const GuideSheet &sheet);

} // namespace svguide
