#include "shell/services_maintenance.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "platform/keys.h"
#include "shell/choose_service.h"
#include "shell/service_card.h"
#include "ui/colours.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

constexpr std::string_view kItems[] = {" Νέα εγγραφή"_cp, " Κάρτα υπηρεσίας"_cp,
                                       " Διόρθωση κάρτας"_cp, " Διαγραφή κάρτας"_cp};

/// True when the card was made and appended; false when it was abandoned with Esc.
bool new_card(Session& s) {
  s.services = s.data().load_services_list();
  ServicesRecord record;  // all zero
  s.run.current_service = s.services.count() + 1;
  show_service_card(s.screen, record, s.run.current_service);
  if (!edit_service_card(s.screen, record, true)) return false;
  s.data().append_service(record);
  s.services.append(record);
  return true;
}

/// Chooses a service and shows its card; nothing when the choice was abandoned.
std::optional<ServicesRecord> chosen_card(Session& s) {
  if (!choose_service(s)) return std::nullopt;
  ServicesRecord record = s.services.at(s.run.current_service);
  show_service_card(s.screen, record, s.run.current_service);
  return record;
}

/// False when the clerk left with Esc, in the choice or on the card.
bool show_card(Session& s) {
  return chosen_card(s) && !press_a_key(s.screen);
}

/// True when the card was changed and written; false when it was abandoned with Esc.
bool edit_card(Session& s) {
  std::optional<ServicesRecord> record = chosen_card(s);
  if (!record || !edit_service_card(s.screen, *record, false)) return false;
  s.data().write_service(s.run.current_service, *record);
  s.services.replace(s.run.current_service, *record);
  return true;
}

/// The index of the card deleted; 0 when the clerk said no; nothing when the choice was
/// abandoned with Esc.
std::optional<int> delete_card(Session& s) {
  if (!chosen_card(s)) return std::nullopt;
  s.screen.message_row(1);
  s.screen.write("Θα διαγράψεις ΑΥΤΗ την εγγραφή (N/O) ;"_cp);
  if (!yes_no(s.screen)) return 0;
  s.services.remove(s.run.current_service);
  s.data().rewrite_services_list(s.services);
  return s.run.current_service;
}

/// The service the clerk was on when the maintenance began. The cards are chosen with the
/// current service, so it is put back on leaving: the title over the menus and the files
/// the items open stay those of one service. A deletion before it moves it one place up;
/// its own deletion leaves none (index 0).
struct ServiceBefore {
  int index;
  std::string code;

  void deleted(int d) {
    if (d == index) index = 0;
    else if (d > 0 && d < index) --index;
  }
};

/// Puts the service back and, when the list changed, says on the message row which one the
/// program is on. With that service deleted (or none there to go back to) the first of the
/// list is shown and the menus ask for a service before they use one.
void settle_current_service(Session& s, const ServiceBefore& before, bool list_changed) {
  RunParameters& g = s.run;
  const bool stays = before.index > 0 && before.index <= s.services.count();
  if (stays) {
    g.current_service = before.index;
    g.service_code = before.code;
  } else {
    g.current_service = 1;
    g.service_code = s.services.count() > 0 ? s.services.at(1).service_code() : std::string();
    g.service_pending = true;
  }
  if (!list_changed) return;
  s.screen.message_row(1);
  if (stays)
    s.screen.write(std::string("Τρέχουσα υπηρεσία μένει η "_cp) + int_text(before.index, 3) +
                   " " + trim_right(s.current_title()));
  else
    s.screen.write("Η τρέχουσα υπηρεσία διαγράφηκε: διάλεξε άλλη"_cp);
  s.screen.full_screen();
}

}  // namespace

void maintain_services_list(Session& s) {
  // The cards write the services list and create or delete services' files.
  const StaffFolderLock lock = s.data().lock_staff_folder();
  Screen& screen = s.screen;
  int& item = s.menus.services_item;
  ServiceBefore before{s.run.current_service, s.run.service_code};
  bool list_changed = false;
  s.run.current_service = 1;
  for (;;) {
    screen.help_row();
    screen.message_row(1);
    screen.full_screen();
    screen.box(61, 9, 17, 4, kSingleFrame);
    for (int i = 0; i < 4; ++i) screen.write_text(1, i + 1, kItems[i], screen.colours().normal);
    if (item < 1 || item > 4) item = 2;
    const int key = vertical_list(screen, 16, item);
    screen.full_screen();
    if (key == keys::kEsc) break;
    // Esc inside an item ends the maintenance as well.
    bool escaped = false;
    switch (item) {
      case 1: {
        const bool made = new_card(s);
        list_changed |= made;
        escaped = !made;
        break;
      }
      case 2: escaped = !show_card(s); break;
      case 3: {
        const bool changed = edit_card(s);
        list_changed |= changed;
        escaped = !changed;
        break;
      }
      default: {
        const std::optional<int> deleted = delete_card(s);
        escaped = !deleted;
        before.deleted(deleted.value_or(0));
        list_changed |= deleted.value_or(0) > 0;
        break;
      }
    }
    if (escaped) break;
  }
  screen.banner_area();
  screen.full_screen();
  settle_current_service(s, before, list_changed);
}

}  // namespace payroll
