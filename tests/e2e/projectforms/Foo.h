#import <Foundation/Foundation.h>

/// A shared foo.
@interface Foo : NSObject
/// The foo every caller shares.
@property (nonatomic, class, readonly, nonnull) Foo *sharedFoo;
/// The foo's name.
@property (nonatomic, copy) NSString *name;
@end
