// The suppliers' dialler.
#include "app/res/twins/dialler.h"

namespace app::res {
namespace {

const Describe kDialogs{[] { return telephoneDialler(kSuppliers); }};

}  // namespace
}  // namespace app::res
