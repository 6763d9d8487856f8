@class RACSignal<__covariant ValueType>;
@class RACDisposable, RACScheduler;

/// A category.
@interface NSObject (Extra)
/// A method.
- (void)doThing;
@end

/// A signal.
@interface RACSignal<__covariant ValueType> : RACStream <NSCopying>
/// Creates.
+ (RACSignal<ValueType> *)createSignal:(id)didSubscribe;
/// Errors.
+ (RACSignal<ValueType> *)error:(NSError *)error;
/// A handler.
@property (copy) void (^handler)(id value, NSError *error);
@end

/// Sequence additions.
@interface NSArray<__covariant ObjectType> (RACSequenceAdditions)
/// The sequence.
@property (nonatomic, copy, readonly) RACSequence<ObjectType> *rac_sequence;
@end
