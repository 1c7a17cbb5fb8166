#pragma once

// Tool type words that need more than a plain literal.
namespace ToolTypes {

// The jigsaw's word is stored with a decomposed å (a + U+030A COMBINING RING
// ABOVE). The catalogue and the icon lookup must agree on it code unit for
// code unit, so both take it from here.
constexpr char jigsaw[] = u8"Sticksa\u030Ag";

} // namespace ToolTypes
