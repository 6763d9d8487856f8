/*
 * Holds the registered language profiles and turns the list of phrase operations into callable
 * test cases. Profiles arrive through addProfile during static initialisation and are read back
 * through profiles. For the calls, each operation's parameter types select lists of sample values,
 * vectorsFor combines these into argument tuples, and addCalls binds each tuple to the operation
 * with a readable label. The name and call lists are built once, on first use, and then shared.
 */
#include "profile.h"

#include <sstream>

// The constant result lets a namespace-scope variable be initialised by the call, which is how a
// profile file gets its code run at startup.
bool addProfile(LanguageProfile profile)
{
  // Casting const away is valid because the vector behind profiles() is itself not const. Adding
  // may reallocate it, so references to earlier profiles must not be kept across this call.
  const_cast<std::vector<LanguageProfile> &>(profiles()).push_back(std::move(profile));
  return true;
}

const std::vector<LanguageProfile> &profiles()
{
  // A function-local static is constructed on first use, so addProfile works from any file's
  // static initialiser whatever order those run in.
  static std::vector<LanguageProfile> all;
  return all;
}

const std::vector<std::string> &allOperations()
{
  static const std::vector<std::string> names = {
#define QVX_NAME(name, params, args) #name,
      QVX_TRANSLATOR_OPS(QVX_NAME)
#undef QVX_NAME
  };
  return names;
}

std::set<std::string> operationsFrom(const std::string &first)
{
  std::set<std::string> result;
  bool on = false;
  for (const std::string &name : allOperations())
  {
    // Once the name matches, the flag stays on, so the match and everything after it are kept. A
    // name that is not in the list gives an empty set.
    on = on || name == first;
    if (on) result.insert(name);
  }
  return result;
}

namespace
{

// The argument values: ASCII sentinels, a Latin-1 name, a name outside every legacy set of
// the European classes, and null; the counts, flags and kinds the phrases choose by.
const char *const kNames[] = {"Zeta7",
                              "\xC3\x89"
                              "cla",
                              "\xD0\x96uk", nullptr};

template <class P> struct Values;
template <> struct Values<const char *>
{
  static std::vector<const char *> get() { return {std::begin(kNames), std::end(kNames)}; }
};
template <> struct Values<bool>
{
  static std::vector<bool> get() { return {false, true}; }
};
template <> struct Values<int>
{
  static std::vector<int> get() { return {-1, 0, 1, 2, 3, 5, 22}; }
};
template <> struct Values<ClassDef::CompoundType>
{
  static std::vector<ClassDef::CompoundType> get()
  {
    std::vector<ClassDef::CompoundType> kinds;
    for (int k = 0; k <= 8; k++)
      kinds.push_back(static_cast<ClassDef::CompoundType>(k));
    return kinds;
  }
};
template <> struct Values<QCString &>
{
  static std::vector<QCString> get()
  {
    return {"zeta_file.c",
            "\xC3\x89"
            "cla.h",
            "\xD0\x96uk.h", ""};
  }
};
template <> struct Values<const QCString &>
{
  static std::vector<QCString> get() { return {"3", "5", "22"}; }
};

// Removes const and references, so a tuple owns its QCString values instead of pointing into the
// temporary lists.
template <class P> using Stored = std::decay_t<P>;

std::string show(const char *s)
{
  // Null is shown without quotes, so it can be told from an empty string or the text "null".
  return s ? std::string("\"") + s + "\"" : "null";
}
std::string show(const QCString &s)
{
  return "\"" + s.str() + "\"";
}
std::string show(bool b)
{
  return b ? "true" : "false";
}
std::string show(int i)
{
  return std::to_string(i);
}
std::string show(ClassDef::CompoundType k)
{
  return "kind " + std::to_string(static_cast<int>(k));
}

bool ascii(const char *s)
{
  // Plain char may be signed, which would make bytes from 0x80 up negative; the cast keeps the
  // comparison right. Null and empty strings count as ASCII.
  for (; s && *s; s++)
    if ((unsigned char)*s >= 0x80) return false;
  return true;
}
bool ascii(const QCString &s)
{
  return ascii(s.data());
}
template <class T> bool ascii(const T &)
{
  return true;
}

/** All combinations when they are few, otherwise each parameter varied on its own. */
template <class... P> std::vector<std::tuple<Stored<P>...>> vectorsFor()
{
  using Tuple = std::tuple<Stored<P>...>;
  std::vector<Tuple> result;
  if constexpr (sizeof...(P) == 0)
  {
    // One empty tuple, so an operation without parameters is still called once.
    result.emplace_back();
  }
  else
  {
    const auto lists = std::make_tuple(Values<P>::get()...);
    size_t product = 1;
    std::apply([&](const auto &...l) { ((product *= l.size()), ...); }, lists);
    if (product <= 512)
    {
      // Starts from a single default tuple that each step multiplies: two bool parameters grow the
      // result from 1 to 2 to 4 tuples. Starting from an empty vector would leave it empty.
      result.emplace_back();
      auto extend = [&](auto index)
      {
        constexpr size_t I = decltype(index)::value;
        std::vector<Tuple> next;
        for (const Tuple &t : result)
          for (const auto &v : std::get<I>(lists))
          {
            Tuple n = t;
            std::get<I>(n) = v;
            next.push_back(n);
          }
        result = std::move(next);
      };
      [&]<size_t... I>(std::index_sequence<I...>)
      {
        (extend(std::integral_constant<size_t, I>{}), ...);
      }
      (std::index_sequence_for<P...>{});
    }
    else
    {
      // The base takes the first value of each list. Seven int parameters and one bool would need
      // 1647086 combinations, but this branch makes 1 + 7 * 6 + 1 = 44.
      Tuple base = std::apply([](const auto &...l) { return Tuple(l[0]...); }, lists);
      result.push_back(base);
      auto vary = [&](auto index)
      {
        constexpr size_t I = decltype(index)::value;
        // Starts at 1 because the base tuple already covers value 0.
        for (size_t i = 1; i < std::get<I>(lists).size(); i++)
        {
          Tuple n = base;
          std::get<I>(n) = std::get<I>(lists)[i];
          result.push_back(n);
        }
      };
      [&]<size_t... I>(std::index_sequence<I...>)
      {
        (vary(std::integral_constant<size_t, I>{}), ...);
      }
      (std::index_sequence_for<P...>{});
    }
  }
  return result;
}

template <class... P>
void addCalls(std::vector<PhraseCall> &calls, const char *name, QCString (Translator::*op)(P...))
{
  for (const auto &args : vectorsFor<P...>())
  {
    std::string label = std::string(name) + "(";
    bool first = true, allAscii = true;
    std::apply(
        [&](const auto &...a)
        { ((label += (first ? "" : ", ") + show(a), first = false, allAscii &= ascii(a)), ...); },
        args);
    label += ")";
    calls.push_back({name, label, allAscii,
                     [op, args](Translator &t)
                     {
                       // Copying on each run also keeps a change made through the reference from
                       // reaching later runs.
                       auto copy = args; // the QCString& parameter needs an lvalue
                       return std::apply([&](auto &...a) { return (t.*op)(a...); }, copy);
                     }});
  }
}

} // namespace

const std::vector<PhraseCall> &allCalls()
{
  static const std::vector<PhraseCall> calls = []
  {
    std::vector<PhraseCall> c;
#define QVX_ADD_CALLS(name, params, args) addCalls(c, #name, &Translator::name);
    QVX_TRANSLATOR_OPS(QVX_ADD_CALLS)
#undef QVX_ADD_CALLS
    return c;
  }();
  return calls;
}
