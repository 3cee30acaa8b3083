/*
 * Picks a cursor's scan lines from the scheme: with kColourScheme, normal gives 6/7 and block 7/1.
 */
#include "ui/colours.h"

namespace payroll {

CursorLines cursor_lines(const ColourScheme& scheme, CursorShape shape) {
  switch (shape) {
    case CursorShape::hidden: return {32, 32};
    case CursorShape::block: return {scheme.cursor_end, 1};
    case CursorShape::normal: break;
  }
  return {scheme.cursor_start, scheme.cursor_end};
}

}  // namespace payroll
