/// @file detail.h
namespace detail { template<typename It, typename = void> struct it_types {};
/// Specialization for pointers.
template<typename T> struct it_types<T*, enable_if_t<std::is_pointer<T*>::value>> { int x; }; }
