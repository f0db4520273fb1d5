#pragma once

#include <QString>

// Style sheets of the toolkit's slim scroll bars. Each view sets one of them on
// its own scroll bar, so the look never leaks into child widgets.
namespace ZuScrollBarStyle {
// 10 px bar, light grey rounded handle that darkens under the pointer.
QString thinBar();
// The thin bar with the tree's handle colours.
QString treeBar();
// The thin bar as tables put it on their horizontal scroll bar.
QString tableHorizontalBar();
// The scroll area's bar: a longer minimum handle.
QString scrollAreaBar();
} // namespace ZuScrollBarStyle
