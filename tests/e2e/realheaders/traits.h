/// @file traits.h

/// Primary template.
template<typename It, typename = void> struct traits {};
/// Specialization written over two lines.
template<typename It>
struct traits<It,
              typename It::tag>
{ int x; };
