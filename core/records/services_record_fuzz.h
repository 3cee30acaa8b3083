// Fuzz body of the services-list record (see record_fuzz.h for the properties).
#pragma once

#include "core/records/record_fuzz.h"
#include "core/records/services_record.h"

namespace payroll {

inline void rewrite_services_record(ServicesRecord& r) {
  for (const ServicesRecord::TextField& f :
       {ServicesRecord::kTitle, ServicesRecord::kEapCode, ServicesRecord::kCity,
        ServicesRecord::kPublicFund, ServicesRecord::kClearingOfficer, ServicesRecord::kFileName,
        ServicesRecord::kDebitAccount, ServicesRecord::kCustomerCode,
        ServicesRecord::kContractNumber})
    r.set_text(f, r.text(f));
  fuzz_require(r.service_code() == r.file_name().substr(0, ServicesRecord::kServiceCodeLength),
               "the service code is the start of the file name");
}

inline void fuzz_services_record(FuzzInput data) {
  fuzz_fixed_record<ServicesRecord>(data, rewrite_services_record);
}

}  // namespace payroll
