/++
 + Algorithms on ranges.
 +/
module algo;

/+ a plain comment /+ nested +/ with "quote +/
/// Maps.
template map(fun...) if (fun.length >= 1)
{
    /// Applies.
    auto map(Range)(Range r) { return r; }
}
/// Finds.
auto find(alias pred = "a == b", R, E)(R haystack, E needle) if (isInputRange!R) { return haystack; }

/// A templated struct.
struct S(T)
{
    /// Its value.
    T value;
    /// Gets it.
    T get() { return value; }
}

/// An interface.
interface I(E)
{
    /// Element.
    E front();
}

/// A class.
class C(R) : I!int
{
    /// Runs.
    int front() { return 0; }
}

@safe pure unittest
{
    assert(find([1, 2], 1) == [1, 2]);
    foreach (x; [1, 2]) { }
    struct Local { int y; }
}

unittest
{
    assert(true);
}

/++ After, documented. +/
int after(int x) { return x; }
