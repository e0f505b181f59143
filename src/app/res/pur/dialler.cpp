// The suppliers' dialler.
#include "app/res/twins/dialler.h"

using namespace dentry::builder;
using namespace platform;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

const Describe kDialogs{[] { return telephoneDialler(kSuppliers); }};

}  // namespace
}  // namespace app::res
