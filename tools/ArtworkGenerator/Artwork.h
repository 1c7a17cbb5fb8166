#pragma once

#include <QImage>

#include "Glyph.h"
#include "ToolTable.h"

// White glyph on a transparent background; every visible pixel is pure
// white, the edge smoothing lives in alpha alone.
QImage renderIcon(const IconFile &icon);

// 200 x 200 product picture of one catalogue tool.
QImage renderPhoto(const ToolRow &row);

// The application's launcher icon, size x size.
QImage renderLauncherIcon(int size);

// Every icon (on a dark ground) and every photo on one sheet, for review.
QImage renderContactSheet();
