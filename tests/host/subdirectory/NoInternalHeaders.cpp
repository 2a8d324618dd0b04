// The library's internal headers and generated forms stay inside its build.
#if __has_include("trees/TreeControlCore.h") || __has_include("skin/SkinStyle.h")
#error "the library's internal headers reach the host"
#endif
#if __has_include("split/ui_SplitToolBar.h") || __has_include("ui_SplitToolBar.h")
#error "the library's generated forms reach the host"
#endif
#include <SplitToolBar.h>
