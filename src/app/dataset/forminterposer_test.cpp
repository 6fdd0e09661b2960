/*
 * Checks formShown with plain QObject forms and edits instead of real widgets, recording page
 * views through the context's hook. Views restores the context afterwards; the sibling list lies
 * outside it and has to be reset by the test.
 */
#include "app/dataset/datasetcontext.h"
#include "app/dataset/forminterposer.h"

#include <gtest/gtest.h>

namespace {

// An edit with a length limit, as the screens' line edits have.
class Edit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
public:
    Edit(const char* name, QObject* parent) : QObject(parent) { setObjectName(QLatin1String(name)); }
    int maxLength() const { return m_max; }
    void setMaxLength(int m) { m_max = m; }

private:
    int m_max = 32767;
};

class TFrmGeral : public QObject
{
    Q_OBJECT
};

class TFrmFundo2 : public QObject
{
    Q_OBJECT
};

// saved is initialised before the constructor body installs the hook, so the destructor puts back
// the earlier context and drops the lambda that holds this.
struct Views
{
    QStringList sent;
    orvek::app::DatasetContext saved = orvek::app::DatasetContext::instance();
    Views()
    {
        orvek::app::DatasetContext::instance().pageView
            = [this](const QString& t, const QString& p) { sent << t + QLatin1Char('|') + p; };
    }
    ~Views() { orvek::app::DatasetContext::instance() = saved; }
};

TEST(FormInterposer, PageViewUnlessExcludedAndFirstEarmarkEditLimitedToFour)
{
    Views views;
    TFrmGeral geral;
    // Declared after the form so it is destroyed first; a parent destroyed earlier would delete
    // this stack object.
    Edit later("EDVINCODIGO", &geral);
    Edit first("EDTVC", &geral);
    orvek::app::formShown(&geral);
    EXPECT_EQ(views.sent, QStringList{QStringLiteral("TFrmGeral|TFrmGeral")});
    EXPECT_EQ(first.maxLength(), 4);
    EXPECT_EQ(later.maxLength(), 32767);

    TFrmFundo2 fundo;
    orvek::app::formShown(&fundo);
    EXPECT_EQ(views.sent.size(), 1);

    orvek::app::setSiblingFormsWithoutPageView({QStringLiteral("TFrmGeral")});
    orvek::app::formShown(&geral);
    EXPECT_EQ(views.sent.size(), 1);
    orvek::app::setSiblingFormsWithoutPageView({});
}

TEST(FormInterposer, AFailingPageViewDoesNotStopTheForm)
{
    Views views;
    // Takes the place of the hook Views installed; Views still restores the context at the end.
    orvek::app::DatasetContext::instance().pageView
        = [](const QString&, const QString&) { throw std::runtime_error("offline"); };
    TFrmGeral geral;
    // The mixed-case name also exercises the case-insensitive match.
    Edit e("EditVincCod", &geral);
    EXPECT_NO_THROW(orvek::app::formShown(&geral));
    EXPECT_EQ(e.maxLength(), 4);
}

} // namespace

#include "forminterposer_test.moc"

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_forminterposer {

} // namespace teste_forminterposer
