// Publishes the entry points, for the printing library to bind.
#include "layout/doc/entry_points.h"
#include "platform/base/modules.h"

using namespace platform;

namespace layout {
namespace {

const Publication kEntryPoints("NRV9WR01", [](HINSTANCE module) {
    publishEntryPoint(module, "CREATESPOOLFILE", CREATESPOOLFILE);
    publishEntryPoint(module, "LOADFILE", LOADFILE);
    publishEntryPoint(module, "RELOADFILE", RELOADFILE);
    publishEntryPoint(module, "UNLOADFILE", UNLOADFILE);
    publishEntryPoint(module, "DRAWFILE", DRAWFILE);
    publishEntryPoint(module, "PRINTFILE", PRINTFILE);
    publishEntryPoint(module, "PRINTPAGE", PRINTPAGE);
    publishEntryPoint(module, "VIEWSIZED", VIEWSIZED);
    publishEntryPoint(module, "GETPAGELAYOUT", GETPAGELAYOUT);
    publishEntryPoint(module, "SETPAGELAYOUT", SETPAGELAYOUT);
    publishEntryPoint(module, "PRINTERSELECT", PRINTERSELECT);
    publishEntryPoint(module, "READPAGE", READPAGE);
    publishEntryPoint(module, "ACTIVATEOLEOBJECT", ACTIVATEOLEOBJECT);
    publishEntryPoint(module, "GETPAGECOUNT", GETPAGECOUNT);
    publishEntryPoint(module, "SAVEFILE", SAVEFILE);
    publishEntryPoint(module, "STARTSAVEFILE", STARTSAVEFILE);
    publishEntryPoint(module, "ADDSAVELINE", ADDSAVELINE);
    publishEntryPoint(module, "ENDSAVEFILE", ENDSAVEFILE);
});

}  // namespace
}  // namespace layout
