#pragma once
// What a screen reader sees of the copyable table. The kit's table view is a tree view with one
// level of rows, which Qt presents as a tree of tree items; readers announce a table by role
// Table, with cells that know their row, column and headers. The view gets this interface instead.

namespace OrvexComponent {
namespace TableAccessibility {

// Installs the interface factory, once; the copyable table calls it when it is built. The
// factory goes when the library is unloaded.
void Install();

} // namespace TableAccessibility
} // namespace OrvexComponent
