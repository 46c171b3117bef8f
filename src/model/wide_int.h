// A 128-bit integer for products of coordinate differences: they outgrow 64 bits only for
// figures far beyond any sheet, which then give plain answers instead of overflowing.
#pragma once

namespace plandrax {

__extension__ typedef __int128 WideInt;

} // namespace plandrax
