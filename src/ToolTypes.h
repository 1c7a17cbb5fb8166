#pragma once

#include <QtGlobal>

// Tool type words that need more than a plain literal.
namespace ToolTypes {

// The jigsaw's word is stored with a decomposed å (a + U+030A COMBINING RING
// ABOVE). The catalogue, its translations and the icon lookup must agree on
// it code unit for code unit, so all take it from here. A plain literal, as
// lupdate reads no u8 one; the compiler stores it in UTF-8.
constexpr char jigsaw[] = QT_TRANSLATE_NOOP("Catalogue", "Sticksa\u030Ag");

} // namespace ToolTypes
