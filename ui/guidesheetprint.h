// SPDX-License-Identifier: MIT
#pragma once

// The guide sheet on paper: the core's one layout of it (HTML) set by Qt's
// text engine onto the pages of a printer or a PDF file.

#include <QMarginsF>
#include <QPageSize>

class QPagedPaintDevice;

namespace svguide {
struct GuideSheet;
}

// The paper a sheet goes on unless the printer says otherwise: Letter where
// the system's locale measures in US units, A4 elsewhere.
QPageSize GuideSheetPageSize();
// The sheet's margins in millimetres unless the printer says otherwise:
// wide enough for any printer to reach.
QMarginsF GuideSheetMargins();

// Lays the sheet out on the device's pages and paints it there. Rows move
// whole to the next page, and a table's heading row repeats at the top of
// each page it goes on. Returns false when the device could not be painted
// on (a file that cannot be written, a printer that went away).
bool PrintGuideSheet(const svguide::GuideSheet &sheet, QPagedPaintDevice &device);
