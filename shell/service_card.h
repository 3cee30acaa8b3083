// The service card: the full-screen form of one services-list record. Showing draws the
// heading, the index, the frame, the labels and the values; editing moves through the
// fields (Enter or Down next, Up previous, End finishes, Esc abandons). The file name can
// be reached only while a card is being created. Every field left is stored padded with
// blanks to its full width, in capitals where the list keeps capitals. Cannot fail.
#pragma once

#include "core/records/services_record.h"
#include "ui/screen.h"

namespace payroll {

void show_service_card(Screen& screen, const ServicesRecord& record, int index);

/// False when abandoned with Esc; `record` then holds what was typed so far and is to be
/// thrown away.
bool edit_service_card(Screen& screen, ServicesRecord& record, bool creating);

}  // namespace payroll
