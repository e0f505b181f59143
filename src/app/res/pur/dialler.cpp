// The suppliers' dialler.
#include "app/res/twins/dialler.h"

using namespace dentry::builder;

namespace app::res {
namespace {

const Describe kDialogs{[] { return telephoneDialler(kSuppliers); }};

}  // namespace
}  // namespace app::res
