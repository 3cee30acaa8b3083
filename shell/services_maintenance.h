// Maintenance of the services list (utilities item " Αρχείο υπηρεσιών"): new card, show,
// edit and delete, until Esc. The file "sxoleia.dat" and the table change together; a
// deleted service's own files are left alone. File errors end the program (IoError).
#pragma once

#include "shell/session.h"

namespace payroll {

void maintain_services_list(Session& s);

}  // namespace payroll
