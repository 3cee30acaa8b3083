// A table of the register checks on the screen: heading lines at the top of the screen and
// rows below them, page by page. When the rows fill the area the program waits for a key
// (Esc ends the table), clears the area and writes the heading again. Rows are pieces of
// text, each in its own colour. Nothing fails.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/screen.h"

namespace payroll {

struct TablePiece {
  std::string text;  // code-page-737
  std::uint8_t attr;
};

class ScreenTable {
 public:
  /// Clears the screen above the message line and writes the heading.
  ScreenTable(Screen& screen, std::vector<std::string> heading);

  /// Writes the next row; false when the clerk ended the table with Esc at a page wait (the
  /// row is not written then, nor any after it).
  bool add(const std::vector<TablePiece>& row);
  /// Waits for a key after the last row unless the table was ended already.
  void finish();

 private:
  void new_page();
  int rows_per_page() const;

  Screen& screen_;
  std::vector<std::string> heading_;
  int row_ = 0;
  bool ended_ = false;
};

}  // namespace payroll
