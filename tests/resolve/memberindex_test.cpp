#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memberdef.h"
#include "memberindex.h"
#include "membername.h"
#include "resolve/modelfixture.h"

namespace
{

class MemberIndexTest : public ResolveTest
{
protected:
  /** A file member "f" of \a fd (or of namespace \a nd). */
  static MemberDef *make(FileDef *fd, NamespaceDef *nd = nullptr)
  {
    auto *md = new MemberDef("/p/x.h", 1, 1, "void", "f", "()", nullptr, Public, Normal, false,
                             Member, MemberType_Function, nullptr, nullptr);
    md->setFileDef(fd);
    if (nd) md->setNamespace(nd);
    return md;
  }
  /** The same, appended to the list. */
  MemberDef *add(FileDef *fd, NamespaceDef *nd = nullptr)
  {
    MemberDef *md = make(fd, nd);
    mn.append(md);
    return md;
  }

  HandModel model;
  MemberName mn{"f"};
};

TEST_F(MemberIndexTest, PartsKeepListOrderAndFollowTheList)
{
  FileDef *a = model.file("/p/", "a.h");
  FileDef *b = model.file("/p/", "b.h");
  NamespaceDef *n = model.ns("N");
  MemberIndex<std::string> index(memberPlaceKey);
  MemberDef *a1 = add(a);
  MemberDef *n1 = add(a, n);
  MemberDef *b1 = add(b);
  MemberDef *a2 = add(a);
  using V = std::vector<MemberDef *>;
  EXPECT_EQ(index.find(&mn, placeKey("", "/p/a.h")), (V{a1, a2}));
  EXPECT_EQ(index.find(&mn, placeKey("N", "/p/a.h")), (V{n1}));
  EXPECT_EQ(index.find(&mn, placeKey("M", "")), V{});

  // members added after the first look-up are found; the parts stay in list order
  MemberDef *n2 = add(b, n);
  MemberDef *a3 = add(a);
  EXPECT_EQ(index.find(&mn, placeKey("", "/p/a.h")), (V{a1, a2, a3}));
  EXPECT_EQ(index.find(&mn, placeKey("N", "")), (V{n1, n2}));
  EXPECT_EQ(index.findAny(&mn, {placeKey("N", ""), placeKey("", "/p/b.h"), placeKey("N", "")}),
            (V{n1, b1, n2}));

  // a list changed other than at its end is indexed again
  mn.take(0u);
  delete a1;
  EXPECT_EQ(index.find(&mn, placeKey("", "/p/a.h")), (V{a2, a3}));
  MemberDef *a0 = make(a);
  mn.prepend(a0);
  EXPECT_EQ(index.find(&mn, placeKey("", "/p/a.h")), (V{a0, a2, a3}));
  EXPECT_EQ(index.find(nullptr, placeKey("", "/p/a.h")), V{});
}

} // namespace
