// The service card: one services-list record on the form machinery of the full-screen
// forms. Showing draws the heading, the index, the frame, the labels and the values;
// editing moves through the fields (Enter or Down next, Up previous, End finishes, Esc
// abandons). The file name can be reached only while a card is being created. A field
// left is stored padded with blanks to its full width, in capitals where the list keeps
// capitals; fields never entered keep their bytes. Cannot fail.
#pragma once

#include "core/records/services_record.h"
#include "ui/screen.h"

namespace payroll {

void show_service_card(Screen& screen, const ServicesRecord& record, int index);

/// False when abandoned with Esc; `record` is then unchanged.
bool edit_service_card(Screen& screen, ServicesRecord& record, bool creating);

}  // namespace payroll
