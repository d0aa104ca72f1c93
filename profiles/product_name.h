#pragma once

// The product's name, the same for all four deliverables: the title of the program's windows
// and error boxes, its name to the desktop and its sound server, the product name of its
// version information, and the vendor of its packages (packaging/debian/CMakeLists.txt reads
// it from this line).
namespace bounce {

inline constexpr char kProductName[] = "Tarvo";

}  // namespace bounce
