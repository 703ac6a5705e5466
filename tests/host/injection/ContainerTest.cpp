/*
 * Checks the dependency container: single instances shared between contracts, created only on
 * demand, and the errors for missing or circular requests.
 */
#include "support/ContentTest.h"

namespace {

using Host::Container;
using Testing::FatalErrorOf;

struct IVoice {
    virtual ~IVoice() = default;
    virtual std::string Speak() const = 0;
};

struct Plain final : IVoice {
    std::string Speak() const override { return "plain"; }
};

struct Loud final : IVoice {
    Loud(const IVoice& wrapped, int& constructions) : inner(wrapped) { ++constructions; }
    std::string Speak() const override { return "loud " + inner.Speak(); }

    const IVoice& inner;
};

TEST(ContainerTest, MakesOneLazySingleForAllItsContractsAndServesOneRequesterApart) {
    int constructions = 0;
    Container application;
    application.BindInstance<int>(constructions);
    Container scene(&application);
    scene.BindSingle<Loud, Loud, IVoice>();
    // Without this exception Loud would be handed itself, since it is also the scene's IVoice; the
    // second test shows that circle as an error.
    scene.BindSingleFor<Loud, Plain, IVoice>();
    EXPECT_EQ(constructions, 0);

    EXPECT_EQ(scene.Resolve<IVoice>().Speak(), "loud plain");
    EXPECT_EQ(&scene.Resolve<IVoice>(), &scene.Resolve<Loud>());
    EXPECT_EQ(constructions, 1);
    // Create builds a fresh object even where a single is bound, so the count is compared before
    // this line.
    EXPECT_NE(scene.Create<Loud>().get(), &scene.Resolve<Loud>());
}

TEST(ContainerTest, NamesWhoAskedForWhatIsMissingOrCircular) {
    Container container;
    EXPECT_EQ(FatalErrorOf([&] { container.Create<Loud>(); }), "Loud asks for IVoice, which nothing binds");

    container.BindSingle<Loud, IVoice>();
    EXPECT_EQ(FatalErrorOf([&] { container.Resolve<IVoice>(); }), "Loud asks for IVoice, which in turn needs it");
}

} // namespace
