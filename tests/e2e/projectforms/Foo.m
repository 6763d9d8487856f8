#import "Foo.h"

@implementation Foo
+ (nonnull instancetype)sharedFoo {
    static Foo *foo;
    return foo;
}
@end
