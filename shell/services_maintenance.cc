#include "shell/services_maintenance.h"

#include "core/base/cp737.h"
#include "shell/choose_service.h"
#include "shell/service_card.h"
#include "ui/colours.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

constexpr std::string_view kItems[] = {" Νέα εγγραφή"_cp, " Κάρτα υπηρεσίας"_cp,
                                       " Διόρθωση κάρτας"_cp, " Διαγραφή κάρτας"_cp};

void new_card(Session& s) {
  s.services = s.data().load_services_list();
  ServicesRecord record;  // all zero
  s.g.current_service = s.services.count() + 1;
  show_service_card(s.screen, record, s.g.current_service);
  if (!edit_service_card(s.screen, record, true)) return;
  s.data().append_service(record);
  s.services.append(record);
}

/// Chooses a service and shows its card; nothing when the choice was abandoned.
std::optional<ServicesRecord> chosen_card(Session& s) {
  if (!choose_service(s)) return std::nullopt;
  ServicesRecord record = s.services.at(s.g.current_service);
  show_service_card(s.screen, record, s.g.current_service);
  return record;
}

void show_card(Session& s) {
  if (chosen_card(s)) press_a_key(s.screen);
}

void edit_card(Session& s) {
  std::optional<ServicesRecord> record = chosen_card(s);
  if (!record || !edit_service_card(s.screen, *record, false)) return;
  s.data().write_service(s.g.current_service, *record);
  s.services.replace(s.g.current_service, *record);
}

void delete_card(Session& s) {
  if (!chosen_card(s)) return;
  s.screen.message_row(1);
  s.screen.write("Θα διαγράψεις ΑΥΤΗ την εγγραφή (N/O) ;"_cp);
  if (!yes_no(s.screen)) return;
  s.services.remove(s.g.current_service);
  s.data().rewrite_services_list(s.services);
}

}  // namespace

void maintain_services_list(Session& s) {
  Screen& screen = s.screen;
  int& item = s.g.services_item;
  s.g.current_service = 1;
  do {
    screen.help_row();
    screen.message_row(1);
    screen.full_screen();
    screen.box(61, 9, 17, 4, kSingleFrame);
    for (int i = 0; i < 4; ++i) screen.write_text(1, i + 1, kItems[i], screen.colours().normal);
    if (item < 1 || item > 4) item = 2;
    vertical_list(screen, 16, item);
    screen.full_screen();
    if (escape_pressed) break;
    switch (item) {
      case 1: new_card(s); break;
      case 2: show_card(s); break;
      case 3: edit_card(s); break;
      default: delete_card(s); break;
    }
  } while (!escape_pressed);
  screen.banner_area();
  screen.full_screen();
  escape_pressed = false;
}

}  // namespace payroll
