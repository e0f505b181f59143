// Publishes the variables as the resource that the layout editor and the merge read.
#include "app/res/svr/variables.h"
#include "platform/base/modules.h"

namespace app::res {
namespace {

const platform::Publication kVariables("TolbSVR", [](platform::HINSTANCE module) {
    publishResource(module, std::to_string(layout::kVariablesId), layout::kVariablesType,
                    layout::encodeVariables(layoutVariables()));
});

}  // namespace
}  // namespace app::res
