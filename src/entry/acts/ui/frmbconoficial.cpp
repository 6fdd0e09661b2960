/*
 * Builds the form on which a non-official bank is entered for a period, an entity and a law, and
 * replaces the inherited delete with one that has its own messages. Fields are bound to the
 * dataset through one VinculoCampos, which also finds the control of a field when a check has to
 * move the focus. Confirming runs the checks in a fixed order and stops at the first that fails.
 * The law can be typed or picked in a search, which writes to the dataset first and then refreshes
 * the fields.
 */
#include "entry/acts/ui/frmbconoficial.h"

#include "entry/pension/ui/frmprev.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/shared/mensagens.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvek::entry {

using namespace orvek::app;

TFrmBcoNOficial::TFrmBcoNOficial(TClientDataSet& CdsBco, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &CdsBco, &conn, parent), m_conn(conn)
{
    setObjectName(QStringLiteral("TFrmBcoNOficial"));
    setTitulo(QStringLiteral("Lançamento Manual de Banco não Oficial"));
    m_vinculo = new VinculoCampos(CdsBco, this);
    modelo()->setColumns({{QStringLiteral("EMPRESA"), {}, {}, false},
                          {QStringLiteral("CODIGO_BANCO"), {}, {}, false},
                          {QStringLiteral("LEI_NUMERO"), {}, {}, false},
                          {QStringLiteral("ANOLEI"), {}, {}, false},
                          {QStringLiteral("MESANO"), {}, {}, false}});
    // a saved row is never changed, only deleted
    btnAlterar()->hide();
    auto* form = new QFormLayout(painelRegistro());
    // Makes one field: names it, binds it to its column and registers it with the screen. An empty
    // mask leaves the field free, as for the law number.
    auto edicao = [this](const QString& campo, const char* nome, const QString& mascara) {
        auto* ed = new QLineEdit(painelRegistro());
        ed->setObjectName(QLatin1String(nome));
        if (!mascara.isEmpty())
            ed->setInputMask(mascara);
        m_vinculo->texto(ed, campo);
        registraControle(ed);
        return ed;
    };
    // In a Qt mask 0 stands for an optional digit and the part after the semicolon is the blank
    // character. Typing 992026 gives 99/2026, slash included. Any two digits fit before the slash,
    // which the periods 00 and 99 need.
    QLineEdit* mesAno = edicao(QStringLiteral("MESANO"), "DBEdit1", QStringLiteral("00/0000;_"));
    form->addRow(QStringLiteral("Mês/Ano"), mesAno);
    form->addRow(QStringLiteral("Banco"), edicao(QStringLiteral("CODIGO_BANCO"), "DBEdit2", QStringLiteral("000;_")));
    form->addRow(QStringLiteral("Lei"), edicao(QStringLiteral("LEI_NUMERO"), "DBEdit3", QString()));
    {
        auto* linha = new QWidget(painelRegistro());
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        QLineEdit* ano = edicao(QStringLiteral("ANOLEI"), "DBEdit5", QStringLiteral("0000;_"));
        // The helper made the field a child of the panel; it moves to the row's widget to stand
        // beside the search button.
        ano->setParent(linha);
        auto* locLei = new QPushButton(QStringLiteral("..."), linha);
        locLei->setObjectName(QStringLiteral("LocLEI"));
        locLei->setAutoDefault(false);
        h->addWidget(ano);
        h->addWidget(locLei);
        form->addRow(QStringLiteral("Número/Ano da Lei"), linha);
        connect(locLei, &QPushButton::clicked, this, [this] { protegido([this] { LocLEIClick(); }); });
    }
    QLineEdit* empresa = nullptr;
    QPushButton* loc = nullptr;
    // LinhaEntidade hands back the field and its button through the two pointers, which are null
    // until this call; everything that uses them has to come after it.
    form->addRow(QStringLiteral("Entidade"), LinhaEntidade(painelRegistro(), &empresa, &loc));
    empresa->setObjectName(QStringLiteral("DBEdit4"));
    m_vinculo->texto(empresa, QStringLiteral("EMPRESA"));
    registraControle(empresa);
    adicionaEntidade(empresa, loc, true);
    auto* notas = new QLabel(
        QStringLiteral("Mês/Ano: 00/ANO (Orçamento)\nMês/Ano: 99/ANO (Carga Inicial)\nMês/Ano: MÊS/ANO (Mensal)"), this);
    notas->setObjectName(QStringLiteral("LabPeriodos"));
    form->addRow(notas);

    // this screen's delete has its own texts
    disconnect(btnExcluir(), &QPushButton::clicked, nullptr, nullptr);
    // The disconnect above cuts every receiver of this button's click, so this connection has to
    // follow it or it would be cut too. Without the disconnect, one click would also run whatever
    // was connected before.
    connect(btnExcluir(), &QPushButton::clicked, this, [this] { protegido([this] { RzBitBtn3Click(); }); });

    // The flag for a new row is not needed, since the change button is hidden. The fields are
    // refreshed first, then typing starts at the period.
    aoEntrarEdicao = [this, mesAno](bool) {
        m_vinculo->atualiza();
        mesAno->setFocus();
    };
    // Returns true only when every check passes. Values are read from the dataset and trimmed, so
    // a field holding just blanks counts as empty.
    validacoes = [this] {
        const TClientDataSet& c = *dataSet();
        auto texto = [&c](const char* campo) { return c.value(QLatin1String(campo)).toStringOrEmpty().trimmed(); };
        if (texto("MESANO").isEmpty())
            return falta(QStringLiteral("Informe o Mês e o Ano de Refêrencia!!!"), QStringLiteral("MESANO"));
        if (texto("CODIGO_BANCO").isEmpty())
            return falta(QStringLiteral("Informe o número do Banco!!!"), QStringLiteral("CODIGO_BANCO"));
        if (texto("LEI_NUMERO").isEmpty())
            return falta(QStringLiteral("Informe o número da Lei!!!"), QStringLiteral("LEI_NUMERO"));
        if (texto("ANOLEI").isEmpty())
            return falta(QStringLiteral("Informe o Ano da Lei!!!"), QStringLiteral("ANOLEI"));
        // Only number and year are passed, not the entity: law 21 of 2026 registered for entity 2
        // also serves a bank of entity 1. It runs after both have been found filled in.
        if (!LeiCadastrada(m_conn, texto("LEI_NUMERO"), texto("ANOLEI"))) {
            // An error rather than a warning, and the focus goes to the law number even when the
            // year is the wrong half.
            MensagemOK(QStringLiteral("Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"), MsgTipo::Erro);
            if (QWidget* w = controle(QStringLiteral("LEI_NUMERO")))
                w->setFocus();
            return false;
        }
        // the entity is asked for last, after the law
        if (texto("EMPRESA").isEmpty())
            return falta(QStringLiteral("Informe a Entidade!!!"), QStringLiteral("EMPRESA"));
        return true;
    };
}

QWidget* TFrmBcoNOficial::controle(const QString& campo) const
{
    return m_vinculo->controle(campo);
}

// Warns, moves the focus to the field if it has a control, and returns false in every case, so a
// check can end with "return falta(...)".
bool TFrmBcoNOficial::falta(const QString& texto, const QString& campo)
{
    MostraCaixa(texto, QStringLiteral("Atenção"), MsgTipo::Aviso);
    if (QWidget* w = controle(campo))
        w->setFocus();
    return false;
}

// When nothing is picked the row stays as it was, and just the focus moves.
void TFrmBcoNOficial::LocLEIClick()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Leis");
    p.sql = QStringLiteral("SELECT * FROM ZOVEV_LEI ORDER BY EMPRESA, lei_ano,LEI_NUMERO");
    if (const LinhaPesquisa l = PesquisaCadastro()(p, this)) {
        exigeEdicao();
        dataSet()->setValue(QStringLiteral("LEI_NUMERO"), l->value(QStringLiteral("LEI_NUMERO")));
        // The year is called LEI_ANO in the law table and ANOLEI in this one.
        dataSet()->setValue(QStringLiteral("ANOLEI"), l->value(QStringLiteral("LEI_ANO")));
        // The values were written to the dataset, not to the fields, so the fields have to be
        // refreshed.
        m_vinculo->atualiza();
    }
    if (QWidget* w = controle(QStringLiteral("LEI_NUMERO")); w && w->isEnabled())
        w->setFocus();
}

void TFrmBcoNOficial::RzBitBtn3Click()
{
    TClientDataSet& c = *dataSet();
    // Tested before anything is asked, so an empty list gives one notice and no confirmation
    // question.
    if (!c.active() || c.isEmpty()) {
        MostraCaixa(QStringLiteral("Não existem registros para excluir!!!"), QStringLiteral("Informação"),
                    MsgTipo::Informacao);
        return;
    }
    // The confirmation opens with No as its default button, so a stray Enter does not delete the
    // row.
    const OpcoesExcluir o{.familia = FamiliaMensagens::DialogoPadrao,
                          .tolerancia = -1,
                          .padraoNao = true,
                          .descartaRecusada = true,
                          .textoSucesso = QStringLiteral("Registro Excluido com Sucesso!!!")};
    ExcluiRegistro(c, m_conn, o);
}

} // namespace orvek::entry
