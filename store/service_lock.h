// One writer per service. A run or screen that writes a service's employee file, register or
// outputs holds the service's lock, an advisory flock on "<code>.lck" in the staff folder;
// year end and the services card hold the whole staff folder (".staff.lck" there). A service
// lock shares the folder lock, so a folder holder and a service holder exclude each other.
// A lock held by another process refuses at once with ServiceInUse; readers take none.
//
// Within one process the locks nest: a service lock taken while the same service or the whole
// folder is already held is granted at once, and the lock is let go with its last holder.
// Lock files stay in the folder (removing one would let two writers lock different files).
// A lock file that cannot be created or opened throws IoError naming it.
#pragma once

#include <string>
#include <string_view>

#include "core/records/record_file.h"

namespace payroll {

/// Another process writes the service (or holds its staff folder), or holds the folder one
/// asks for whole: "Η υπηρεσία <code> χρησιμοποιείται από άλλη εργασία", "Ο φάκελος <name>
/// χρησιμοποιείται από άλλη εργασία". Nothing was written.
class ServiceInUse : public RecordRefused {
 public:
  using RecordRefused::RecordRefused;
};

/// The service `code` of the staff folder `staff_folder` (a host path), for writing.
class ServiceLock {
 public:
  ServiceLock(const std::string& staff_folder, std::string_view code);
  ~ServiceLock();
  ServiceLock(ServiceLock&& other) noexcept;
  ServiceLock& operator=(ServiceLock&&) = delete;
  ServiceLock(const ServiceLock&) = delete;

 private:
  std::string folder_lock_;   // empty once moved from
  std::string service_lock_;
};

/// Every service of the staff folder `staff_folder` and its services list, for writing.
/// `name` names the folder in the refusal (the working folder, e.g. "C:\SXOLEIA").
class StaffFolderLock {
 public:
  StaffFolderLock(const std::string& staff_folder, std::string_view name);
  ~StaffFolderLock();
  StaffFolderLock(const StaffFolderLock&) = delete;
  StaffFolderLock& operator=(const StaffFolderLock&) = delete;

 private:
  std::string folder_lock_;
};

}  // namespace payroll
