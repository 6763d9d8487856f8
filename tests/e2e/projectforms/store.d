/// Storage of settings.
module store;

/// Validates an address.
///
/// Writes what is wrong to the sink.
bool validateEmail(R)(ref R error_sink, string str, size_t max_length = 64)
    if (isOutputRange!(R, char))
{ return true; }

/// Settings of a connection.
struct Settings
{
    /// The collation.
    @errorBefore(WireVersion.v34) Nullable!Collation collation;
    /// Bits, embedded.
    @embedNullable Nullable!int bits;
}

/// A key with a property.
struct A
{
    /// The key.
    @property string key() const { return k; }
}

/// A plain value.
struct B
{
    /// The value.
    int value;
}

/// Checks.
@safe nothrow void check(int a) { }

/// The answer, as a property.
@property int answer() { return 42; }

/// The serializer's type.
alias DefaultSerializerT = int;

private enum OpCode : int {
	Reply        = 1, // sent only by DB
	Update       = 2001,
}
