#include "entry/pension/ui/frmrppsdocumento.h"

#include "entry/pension/nomedocumento.h"
#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "entry/pension/ui/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"
#include "docflow/udmintegra.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>

#include <algorithm>

namespace orvek::entry {

using namespace orvek::app;

namespace {

DataSetColumn col(const char* titulo, const char* campo)
{
    return DataSetColumn{QLatin1String(campo), QString::fromUtf8(titulo), QString(), false};
}

CampoDoc campo(const char* rotulo, const char* c, ControleDoc tipo, const char* nome, const QStringList& itens = {},
               const char* refaz = "")
{
    return CampoDoc{QString::fromUtf8(rotulo), QLatin1String(c), tipo, QLatin1String(nome), itens, QLatin1String(refaz)};
}

QPair<QString, QString> teste(const char* c, const char* mensagem)
{
    return {QLatin1String(c), QString::fromUtf8(mensagem)};
}

QStringList mesesCarga()
{
    QStringList l{QStringLiteral("00"), QStringLiteral("99")};
    for (int m = 1; m <= 12; ++m)
        l << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    return l;
}

QStringList trimestres()
{
    return {QStringLiteral("1 - Trimestre"), QStringLiteral("2 - Trimestre"), QStringLiteral("3 - Trimestre"),
            QStringLiteral("4 - Trimestre")};
}

QList<TelaDocumento> montaTelas()
{
    using C = ControleDoc;
    QList<TelaDocumento> t;

    TelaDocumento pol;
    pol.classe = QStringLiteral("TFrmRPPSPol");
    pol.menu = QStringLiteral("18.04");
    pol.legenda = QStringLiteral("ZOV - EV ");
    pol.titulo = QStringLiteral("Digitação do RPPS Política Anual de Investimento- [ RPPS_POLITICA_ANUAL_INVEST.XML ]");
    pol.cds = QStringLiteral("CDSRPPSPol");
    pol.campos = {campo("Mês", "MES", C::Mes, "DBComboBox1"),
                  campo("Ano", "ANO", C::Texto, "DBEdit5"),
                  campo("Tipo Doc", "TIPODOC", C::Codigo, "ComboTipoDoc",
                        {QStringLiteral("1 - Política Anual"), QStringLiteral("2 - Revisão da Política Anual"), QString()}),
                  campo("Data Documento", "DATADOC", C::Data, "DbDataDoc"),
                  campo("Nro.Doc.", "NUMDOC", C::Texto, "DbNumDoc"),
                  campo("Nome do Documento", "NOMEARQ", C::Arquivo, "DbNOMEARQ")};
    // The document date is required by the table; it is asked for here, in the screen's words,
    // rather than by the engine's refusal at the post.
    pol.testes = {teste("ENTIDADE", "Campo Entidade Obrigatório!"), teste("MES", "Campo Mês Obrigatório!"),
                  teste("ANO", "Campo Ano Obrigatório!"), teste("TIPODOC", "Tipo de Documento Obrigatório!"),
                  teste("DATADOC", "Campo Data Documento Obrigatório!")};
    pol.colunas = {col("Código", "CODIGO"),   col("Entidade", "ENTIDADE"),        col("Mês", "MES"),          col("Ano", "ANO"),
                   col("Tipo Doc", "TIPODOC"), col("Nome do Arquivo", "NOMEARQ"), col("Tipo", "TPARQDIGITAL")};
    pol.prefixo = QStringLiteral("PAINV_");
    pol.largura = 22;
    pol.fontesNome = [](const TFrmRPPSDocumento& f) {
        const QString data = f.texto(QStringLiteral("DATADOC"));
        return QStringList{AnoDaData(data), MesDaData(data), f.texto(QStringLiteral("NUMDOC"))};
    };
    t.append(pol);

    TelaDocumento aval;
    aval.classe = QStringLiteral("TFrmRPPSAval");
    aval.menu = QStringLiteral("18.05");
    aval.legenda = QStringLiteral("ZOV - EV");
    aval.titulo = QStringLiteral("Digitação do RPPS Avaliação Trimestral e Semestral dos Investimentos - [ RPPS_REL_AVALIACAO_INVEST.XML ]");
    aval.cds = QStringLiteral("CDSRPPSAval");
    aval.campos = {campo("Mês", "MES", C::Mes, "DBComboBox1"),
                   campo("Ano", "ANO", C::Texto, "DBEdit5"),
                   campo("Tipo de Período", "TIPOPER", C::Codigo, "ComboTipoPer",
                         {QStringLiteral("1 - Trimestral"), QStringLiteral("2 - Semestral"), QString()}, "PERREF"),
                   campo("Nro.Doc.", "NUMDOC", C::Texto, "DbNumDoc"),
                   campo("Nome do Documento ( RAINV_AAAAMM_99999.PDF )", "NOMEARQ", C::Arquivo, "DbNOMEARQ"),
                   campo("Período de Referência", "PERREF", C::Codigo, "ComboPerRef", trimestres())};
    aval.testes = {teste("ENTIDADE", "Campo Entidade Obrigatório!"), teste("MES", "Campo Mês Obrigatório!"),
                   teste("ANO", "Campo Ano Obrigatório!"), teste("TIPOPER", "Tipo de Período Obrigatório!"),
                   teste("PERREF", "Período de Referência Obrigatório!")};
    aval.colunas = {col("Código", "CODIGO"),   col("Entidade", "ENTIDADE"), col("Mês", "MES"),
                    col("Ano", "ANO"),         col("Tipo Per", "TIPOPER"),  col("Ref.", "PERREF"),
                    col("Nome do Arquivo", "NOMEARQ"), col("Tipo", "TPARQDIGITAL")};
    aval.prefixo = QStringLiteral("RAINV_");
    aval.largura = 22;
    aval.fontesNome = [](const TFrmRPPSDocumento& f) {
        return QStringList{f.texto(QStringLiteral("ANO")).left(4), f.texto(QStringLiteral("MES")).left(2), f.texto(QStringLiteral("NUMDOC"))};
    };
    aval.itensDependentes = [](const QString&, int tipoPeriodo) {
        return tipoPeriodo == 1 ? trimestres() : QStringList{QStringLiteral("1 - Semestre"), QStringLiteral("2 - Semestre")};
    };
    t.append(aval);

    TelaDocumento res;
    res.classe = QStringLiteral("TFrmRPPSReserva");
    res.menu = QStringLiteral("18.07");
    res.legenda = QStringLiteral("ZOV - EV");
    res.titulo = QStringLiteral("Reservas Constituídas para Custear o RPPS - Carga Inicial");
    res.cds = QStringLiteral("cdsrppsReserva");
    res.campos = {campo("Núm. da ata do conselho curador ( 99999999999/AAAA )", "NUMATA", C::Ata, "DbNumAta"),
                  campo("Exercício que se refere a reserva constituída", "ANORESERVA", C::Digitos, "DbAnoReserva"),
                  campo("Valor da Reserva", "VALORRESERVA", C::Valor, "DbValorReserva"),
                  campo("Ano", "ANO", C::Digitos, "DbAno"),
                  campo("Mês", "MES", C::Texto, "DbMes"),
                  campo("Nº Documento", "NUMDOC", C::Texto, "DbNumDoc"),
                  campo("Nome do Documento ( RESC_AAAAMM_99999.PDF )", "NOMEARQ", C::Arquivo, "DbNOMEARQ")};
    res.testes = {teste("ENTIDADE", "Campo Entidade Obrigatório!"),
                  teste("MES", "Campo Mês Obrigatório!"),
                  teste("ANO", "Campo Ano Obrigatório!"),
                  teste("NUMATA", "Campo Num. da Ata do Conselho Curador Obrigatório!"),
                  teste("ANORESERVA", "Campo Exercício que se refere a reserva constituída Obrigatório!"),
                  teste("VALORRESERVA", "Campo Valor da Reserva Obrigatório!"),
                  teste("NUMDOC", "Campo Nº do Documumento Obrigatório!"),
                  teste("NOMEARQ", "Campo Nome do Arquivo PDF Obrigatório!")};
    res.colunas = {col("Código", "CODIGO"),         col("Entidade", "ENTIDADE"), col("Mês", "MES"),
                   col("Ano", "ANO"),               col("Nº da Reserva", "NUMATA"), col("Ano Reserva", "ANORESERVA"),
                   col("Valor", "VALORRESERVA"),    col("Nº Doc", "NUMDOC"),     col("Nome Documento", "NOMEARQ"),
                   col("Tipo", "TPARQDIGITAL")};
    res.prefixo = QStringLiteral("RESC_");
    res.largura = 21;
    res.fontesNome = [](const TFrmRPPSDocumento& f) {
        return QStringList{f.texto(QStringLiteral("ANO")), f.texto(QStringLiteral("MES")), f.texto(QStringLiteral("NUMDOC"))};
    };
    t.append(res);

    TelaDocumento rent;
    rent.classe = QStringLiteral("TFrmRPPSRentab");
    rent.menu = QStringLiteral("18.09");
    rent.legenda = QStringLiteral("ZOV - EV");
    rent.titulo = QStringLiteral("RPPS Rentabilidade da carteira de Investimentos");
    rent.cds = QStringLiteral("CDSRPPSRentab");
    rent.campoEntidade = QStringLiteral("EMPRESA");
    rent.campos = {
        campo("Informar o percentual líquido de meta de rentabilidade da carteira de investimentos do RPPS projetado na Política de "
              "Investimentos, referente ao exercício anterior.",
              "PERCMETA", C::Valor, "DbPercMeta"),
        campo("Informar o percentual líquido de meta de rentabilidade da carteira de investimentos do RPPS projetado na Política de "
              "Investimentos, referente ao exercício da carga.",
              "PERCMETALIQ", C::Valor, "DbPercMetaLiq"),
        campo("Informar o percentual de rentabilidade real(já deduzido dos índices de inflação previstos na política de "
              "investimentos, como IPCA ou INPC) da carteira total de investimentos do RPPS, referente ao exercício anterior.",
              "PERCRENTAB", C::Valor, "DbPercRentab")};
    rent.testes = {teste("EMPRESA", "Campo Entidade Obrigatório!")};
    rent.colunas = {col("EMPRESA", "EMPRESA"), col("EXERCICIO", "EXERCICIO"), col("PERCMETA", "PERCMETA"),
                    col("PERCMETALIQ", "PERCMETALIQ"), col("PERCRENTAB", "PERCRENTAB")};
    rent.campoExercicio = QStringLiteral("EXERCICIO");
    t.append(rent);

    TelaDocumento inv;
    inv.classe = QStringLiteral("TFrmRPPSInvestRentab");
    inv.menu = QStringLiteral("18.15");
    inv.legenda = QStringLiteral("ZOV - EV");
    inv.titulo = QStringLiteral("Digitação do RPPS Investimento Rentabilidade");
    inv.cds = QStringLiteral("CdsInvestRentab");
    inv.campoEntidade.clear();
    inv.campos = {campo("Investimento", "CODIGO", C::Investimento, "DbCodigo"),
                  campo("Percentual de rentabilidade do Exercício Anterior", "PERCRENTAB", C::Valor, "DbPercRentab")};
    inv.colunas = {col("CODIGO", "CODIGO"), col("PERCRENTAB", "PERCRENTAB"), col("NUM_INVEST", "NUM_INVEST"), col("TIPO", "TIPO")};
    t.append(inv);
    return t;
}

bool vazio(QWidget* w)
{
    if (auto* cb = qobject_cast<QComboBox*>(w))
        return cb->currentIndex() < 0 || EmBranco(cb->currentText());
    auto* ed = qobject_cast<QLineEdit*>(w);
    if (!ed)
        return false;
    QString t = ed->text();
    if (!ed->inputMask().isEmpty())
        t.remove(QLatin1Char('/')); // a date edit with no date shows only its separators
    return EmBranco(t);
}

} // namespace

const QList<TelaDocumento>& TelasDocumento()
{
    static const QList<TelaDocumento> t = montaTelas();
    return t;
}

const TelaDocumento* TelaDocumentoPorClasse(const QString& classe)
{
    for (const TelaDocumento& t : TelasDocumento())
        if (t.classe == classe)
            return &t;
    return nullptr;
}

TFrmRPPSDocumento::TFrmRPPSDocumento(const TelaDocumento& tela, TClientDataSet& cds, TFDConnection& conn, QWidget* parent,
                                     TdmIntegra* integra)
    : TFrmCadastroPrev(FamiliaCadastro::C, &cds, &conn, parent), m_tela(tela)
{
    setObjectName(tela.classe);
    setWindowTitle(tela.legenda);
    setTitulo(tela.titulo);
    setDuploCliqueAltera(true);
    m_vinculo = new VinculoCampos(cds, this);
    const bool comDocumento = std::any_of(tela.campos.cbegin(), tela.campos.cend(), [](const CampoDoc& c) { return c.tipo == ControleDoc::Arquivo; });
    if (comDocumento)
        m_anexos = new AnexosRN(this, cds, conn, integra ? integra : dmIntegra);
    modelo()->setColumns(tela.colunas);

    auto* form = new QFormLayout(painelRegistro());
    if (!tela.campoEntidade.isEmpty()) {
        QPushButton* loc = nullptr;
        form->addRow(QStringLiteral("Entidade"), LinhaEntidade(painelRegistro(), &m_entidade, &loc));
        m_entidade->setObjectName(QStringLiteral("DBEdit2"));
        m_vinculo->texto(m_entidade, tela.campoEntidade);
        registraControle(m_entidade);
        adicionaEntidade(m_entidade, loc, true);
        m_controles.insert(tela.campoEntidade, m_entidade);
    }

    for (const CampoDoc& c : tela.campos) {
        QWidget* w = nullptr;
        QWidget* linha = nullptr;
        switch (c.tipo) {
        case ControleDoc::Texto:
        case ControleDoc::Valor:
        case ControleDoc::Digitos:
        case ControleDoc::Ata: {
            auto* ed = new QLineEdit(painelRegistro());
            m_vinculo->texto(ed, c.campo);
            if (c.tipo == ControleDoc::Digitos)
                ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ed));
            if (c.tipo == ControleDoc::Ata) {
                ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*/?[0-9 ]*")), ed));
                ed->setMaxLength(16);
                connect(ed, &QLineEdit::editingFinished, this, [this] { formataAtas(); });
            }
            w = ed;
            break;
        }
        case ControleDoc::Data: {
            auto* ed = new QLineEdit(painelRegistro());
            m_vinculo->data(ed, c.campo);
            w = ed;
            break;
        }
        case ControleDoc::Mes: {
            auto* cb = new QComboBox(painelRegistro());
            m_vinculo->lista(cb, c.campo, mesesCarga(), mesesCarga());
            cb->setToolTip(QStringLiteral("00 - Orçamento, 99 - Carga Inicial, 01 - Janeiro ... 12 - Dezembro"));
            w = cb;
            break;
        }
        case ControleDoc::Codigo: {
            auto* cb = new QComboBox(painelRegistro());
            cb->addItems(c.itens);
            cb->setCurrentIndex(-1);
            connect(cb, &QComboBox::activated, this, [this, c](int i) { protegido([&] { escolheCodigo(c, i); }); });
            w = cb;
            break;
        }
        case ControleDoc::Investimento: {
            linha = new QWidget(painelRegistro());
            auto* h = new QHBoxLayout(linha);
            h->setContentsMargins(0, 0, 0, 0);
            auto* ed = new QLineEdit(linha);
            ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ed));
            m_vinculo->texto(ed, c.campo);
            m_rotuloInvestimento = new QLabel(linha);
            m_rotuloInvestimento->setObjectName(QStringLiteral("LabInvestimento"));
            h->addWidget(ed);
            h->addWidget(m_rotuloInvestimento, 1);
            connect(ed, &QLineEdit::editingFinished, this, [this] { protegido([this] { confereInvestimento(true); }); });
            w = ed;
            break;
        }
        case ControleDoc::Arquivo: {
            linha = new QWidget(painelRegistro());
            auto* h = new QHBoxLayout(linha);
            h->setContentsMargins(0, 0, 0, 0);
            auto* ed = new QLineEdit(linha);
            m_vinculo->texto(ed, c.campo);
            auto* escolhe = new QPushButton(QStringLiteral("..."), linha);
            escolhe->setObjectName(QStringLiteral("sbArqDigital"));
            escolhe->setAutoDefault(false);
            auto* ver = new QPushButton(QStringLiteral("Ver"), linha);
            ver->setObjectName(QStringLiteral("SpeedButton1"));
            ver->setAutoDefault(false);
            h->addWidget(ed);
            h->addWidget(escolhe);
            h->addWidget(ver);
            TAnexoConfig cfg;
            cfg.pasta = QStringLiteral("ZOVEV_PDF");
            cfg.limitaTamanho = false;
            cfg.perguntaSubstituir = false;
            cfg.colunaNome = c.campo;
            cfg.colunaArquivo = QStringLiteral("ARQDIGITAL");
            cfg.colunaTipo = QStringLiteral("TPARQDIGITAL");
            cfg.colunaId = QStringLiteral("ID_FX_ARQUIVO");
            TAnexoDigital& a = m_anexos->adiciona(cfg, ed, escolhe, ver, [this] { return nomeDocumento(); });
            a.exibeMensagem = [](const QString& t) { MensagemOK(t, MsgTipo::Informacao); };
            w = ed;
            break;
        }
        }
        w->setObjectName(c.nome);
        if (c.tipo != ControleDoc::Arquivo && c.tipo != ControleDoc::Codigo)
            registraControle(w);
        m_controles.insert(c.campo, w);
        form->addRow(c.rotulo, linha ? linha : w);
    }

    connect(&cds, &TClientDataSet::currentChanged, this, [this] {
        if (dataSet()->state() == DsState::Browse)
            mostraCodigos();
        if (m_rotuloInvestimento)
            confereInvestimento(false);
    });
    connect(&cds, &TClientDataSet::dataReset, this, [this] { mostraCodigos(); });
    // Cancelling an edit shows the stored row's codes again.
    connect(&cds, &TClientDataSet::stateChanged, this, [this] {
        if (dataSet()->state() == DsState::Browse)
            mostraCodigos();
    });
    aoEntrarEdicao = [this](bool novo) {
        if (m_anexos)
            m_anexos->iniciaEdicao();
        if (m_rotuloInvestimento) {
            confereInvestimento(false);
            if (QWidget* w = controle(QStringLiteral("PERCRENTAB")))
                w->setFocus(); // the investment is usually kept; the percentage is what changes
        }
        if (!novo)
            return;
        for (const CampoDoc& c : m_tela.campos)
            if (c.tipo == ControleDoc::Codigo)
                qobject_cast<QComboBox*>(m_controles.value(c.campo))->setCurrentIndex(-1);
    };
    aposGravar = [this] { mostraCodigos(); };
    validacoes = [this] {
        if (!testa())
            return false;
        if (!m_tela.campoExercicio.isEmpty())
            dataSet()->setValue(m_tela.campoExercicio, exercicioAberto()); // also on an earlier exercise's row
        return !m_anexos || m_anexos->envia();
    };
    if (m_anexos)
        m_anexos->instalaNaTela();
}

QWidget* TFrmRPPSDocumento::controle(const QString& campo) const
{
    return m_controles.value(campo);
}

QString TFrmRPPSDocumento::texto(const QString& campo) const
{
    QWidget* w = controle(campo);
    if (auto* cb = qobject_cast<QComboBox*>(w))
        return cb->currentText();
    if (auto* ed = qobject_cast<QLineEdit*>(w))
        return ed->text();
    return QString();
}

QString TFrmRPPSDocumento::exercicioAberto() const
{
    TFDQuery q(conexao());
    q.setSQL(QStringLiteral("SELECT MEXER FROM CADCLI"));
    q.open();
    return q.eof() ? QString() : q.value(QStringLiteral("MEXER")).toStringOrEmpty().trimmed();
}

QString TFrmRPPSDocumento::rotuloInvestimento() const
{
    return m_rotuloInvestimento ? m_rotuloInvestimento->text() : QString();
}

void TFrmRPPSDocumento::confereInvestimento(bool pesquisaSeFaltar)
{
    auto* ed = qobject_cast<QLineEdit*>(controle(QStringLiteral("CODIGO")));
    const QString codigo = ed->text().trimmed();
    m_rotuloInvestimento->clear();
    if (codigo.isEmpty())
        return;
    TFDQuery q(conexao());
    q.setSQL(QStringLiteral("SELECT NUM_INVEST, TIPO FROM ZOVEV_INVEST WHERE CODIGO = :CODIGO"));
    q.setParam(QStringLiteral("CODIGO"), codigo.toLongLong());
    q.open();
    if (!q.eof()) {
        m_rotuloInvestimento->setText(q.value(QStringLiteral("NUM_INVEST")).toStringOrEmpty().trimmed() + QStringLiteral(" - Tipo: ")
                                      + q.value(QStringLiteral("TIPO")).toStringOrEmpty().trimmed());
        return;
    }
    if (!pesquisaSeFaltar || (dataSet()->state() != DsState::Insert && dataSet()->state() != DsState::Edit))
        return;
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Investimentos");
    p.sql = QStringLiteral("SELECT Codigo, Num_Invest, Tipo FROM ZOVEV_INVEST ORDER BY Num_Invest");
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (linha) {
        dataSet()->setValue(QStringLiteral("CODIGO"), linha->value(QStringLiteral("CODIGO")));
        m_vinculo->atualiza();
        confereInvestimento(false);
    }
    if (ed->isEnabled())
        ed->setFocus();
}

QString TFrmRPPSDocumento::nomeDocumento() const
{
    const QStringList f = m_tela.fontesNome(*this);
    const QString nome = NomeArquivoTribunal(m_tela.prefixo, f.value(0), f.value(1), f.value(2));
    if (!CabeNoNome(nome, m_tela.largura)) {
        // The name could not be stored whole nor sent to the court: refused before any file is
        // taken, rather than cut or lost at the save.
        MostraCaixa(MensagemNomeLongo(nome, m_tela.largura), QStringLiteral("Atenção"), MsgTipo::Aviso);
        return QString();
    }
    return nome;
}

void TFrmRPPSDocumento::escolheCodigo(const CampoDoc& c, int indice)
{
    auto* cb = qobject_cast<QComboBox*>(controle(c.campo));
    const QString item = cb->itemText(indice);
    if (EmBranco(item))
        return; // the empty item changes nothing
    const int codigo = item.left(1).toInt();
    exigeEdicao();
    dataSet()->setValue(c.campo, codigo);
    if (!c.refaz.isEmpty())
        refazDependente(c, codigo);
}

void TFrmRPPSDocumento::refazDependente(const CampoDoc& c, int codigo)
{
    auto* dep = qobject_cast<QComboBox*>(controle(c.refaz));
    if (!dep || !m_tela.itensDependentes)
        return;
    dep->clear();
    dep->addItems(m_tela.itensDependentes(c.refaz, codigo));
    dep->setCurrentIndex(-1);
}

void TFrmRPPSDocumento::mostraCodigos()
{
    TClientDataSet& cds = *dataSet();
    for (const CampoDoc& c : m_tela.campos) {
        if (c.tipo != ControleDoc::Codigo)
            continue;
        auto* cb = qobject_cast<QComboBox*>(controle(c.campo));
        const fb::Value v = cds.active() && !cds.isEmpty() ? cds.value(c.campo) : fb::Value();
        const int codigo = v.isNull() ? 0 : v.toStringOrEmpty().trimmed().toInt();
        if (codigo < 1) {
            cb->setCurrentIndex(-1);
            continue;
        }
        if (!c.refaz.isEmpty())
            refazDependente(c, codigo);
        cb->setCurrentIndex(codigo - 1 < cb->count() ? codigo - 1 : -1);
    }
}

void TFrmRPPSDocumento::formataAtas()
{
    if (dataSet()->state() != DsState::Insert && dataSet()->state() != DsState::Edit)
        return;
    for (const CampoDoc& c : m_tela.campos) {
        if (c.tipo != ControleDoc::Ata)
            continue;
        auto* ed = qobject_cast<QLineEdit*>(controle(c.campo));
        const QString f = FormataNumeroAta(ed->text());
        if (f == ed->text())
            continue;
        ed->setText(f);
        dataSet()->setValue(c.campo, f.isEmpty() ? fb::Value() : fb::Value(f));
    }
}

bool TFrmRPPSDocumento::testa()
{
    // Confirmar pressed from inside the minutes edit formats it as leaving the edit does.
    formataAtas();
    for (const auto& [campo, mensagem] : m_tela.testes) {
        QWidget* w = controle(campo);
        if (!vazio(w))
            continue;
        MostraCaixa(mensagem, QStringLiteral("Atenção"), MsgTipo::Aviso);
        if (w && w->isEnabled())
            w->setFocus();
        return false;
    }
    return true;
}

void TFrmRPPSDocumento::showEvent(QShowEvent* e)
{
    if (!e->spontaneous() && m_anexos)
        m_anexos->mostraIntegracao();
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
    mostraCodigos();
    if (m_rotuloInvestimento)
        confereInvestimento(false);
}

void RegistraTelasDocumentoRPPS()
{
    for (const TelaDocumento& t : TelasDocumento()) {
        const QString classe = t.classe;
        ui::RegistraTelaManual(classe, [classe](QWidget* dono) -> QWidget* {
            const TelaDocumento& tela = *TelaDocumentoPorClasse(classe);
            return new TFrmRPPSDocumento(tela, DM->Cadeias().cds(tela.cds), DM->Conexao, dono);
        });
    }
}

} // namespace orvek::entry
