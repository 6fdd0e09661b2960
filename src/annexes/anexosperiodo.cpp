// The annex module's members of bids and contracts (XVI to XIX), assets (XXVI, XXVII) and bank
// accounts (XXVIII): each runs the module's print frame around its own query.
#include "annexes/anexosperiodo.h"

#include "annexes/anexobancos.h"
#include "annexes/anexoslicitacao.h"
#include "annexes/anexospatrimonio.h"
#include "annexes/layoutanexo.h"
#include "app/relatorio/formato.h"
#include "app/shared/funcoes.h"
#include "components/everror.h"

using orvek::anexos::NomesAnexo;
using orvek::anexos::PedidoAnexoPeriodo;
using orvek::app::TClientDataSet;
using orvek::relatorio::TRelatorio;

namespace {

// One member's row: its numeral, its number and the function that builds its layout, called once
// when the members are created.
struct DefinicaoMembro
{
    const char* romano;
    int numero;
    orvek::relatorio::LayoutRelatorio (*layout)();
};

// Decides which members exist. membrosPeriodo builds one per row and then looks up XVII, XVIII,
// XIX and XXVIII by name, so removing one of those rows makes the creation itself throw.
const DefinicaoMembro kMembros[] = {
    {"XVI", 16, orvek::anexos::LayoutAnexoXVI},       {"XVII", 17, orvek::anexos::LayoutAnexoXVII},
    {"XVIII", 18, orvek::anexos::LayoutAnexoXVIII},   {"XIX", 19, orvek::anexos::LayoutAnexoXIX},
    {"XXVI", 26, orvek::anexos::LayoutAnexoXXVI},     {"XXVII", 27, orvek::anexos::LayoutAnexoXXVII},
    {"XXVIII", 28, orvek::anexos::LayoutAnexoXXVIII},
};

int numeroDe(const QString& romano)
{
    for (const DefinicaoMembro& d : kMembros)
        if (romano == QLatin1String(d.romano))
            return d.numero;
    throw EEvError(QStringLiteral("O Anexo ") + romano + QStringLiteral(" não pertence a este grupo."));
}

// A span member's request: the span's period label and closing date replace the frame's
// single month.
PedidoAnexoPeriodo pedidoSpan(TRelatorio& rel, const QString& romano, int ano, int mes, const QString& MesAte, int entidade)
{
    PedidoAnexoPeriodo p;
    // Runs first because it throws on a bad MesAte, which leaves the layout's texts untouched.
    p.periodo = orvek::anexos::PeriodoDoSpan(ano, mes, MesAte);
    p.entidade = entidade;
    const NomesAnexo nomes{romano, numeroDe(romano)};
    orvek::relatorio::LayoutRelatorio& l = rel.layout();
    // The layout outlives the print, so the label is written again each time. For months 02 to 03
    // of 2026 it reads "Mês/Ano: 02/2026 até Mês/Ano: 03/2026". A layout without the element is
    // passed over.
    if (orvek::relatorio::Elemento* e = l.elemento(nomes.mesAno()))
        e->texto = orvek::anexos::RotuloPeriodo(p.periodo);
    // Takes the last day of the closing month, not of the first: 31/03/2026 becomes "31 de março
    // de 2026".
    if (orvek::relatorio::Elemento* e = l.elemento(nomes.ultimoDia()))
        e->texto = DataPorExtenso(p.periodo.ate.toString(QStringLiteral("dd/MM/yyyy")));
    return p;
}

PedidoAnexoPeriodo pedidoMes(int ano, int mes, int entidade)
{
    PedidoAnexoPeriodo p;
    // Going one month on and one day back finds the last day without a table of month lengths:
    // 2028-02-01 gives 2028-03-01, then 2028-02-29. December rolls into January the same way.
    p.periodo = {QDate(ano, mes, 1), QDate(ano, mes, 1).addMonths(1).addDays(-1)};
    p.entidade = entidade;
    return p;
}

// CADCLI.ZOVEV_NUMLIC "M": the client numbers its bids by hand.
bool numeracaoManual(orvek::app::TFDConnection* conexao)
{
    orvek::app::TFDQuery q(conexao);
    q.setSQL(QStringLiteral("SELECT FIRST 1 ZOVEV_NUMLIC FROM CADCLI"));
    q.open();
    // With no row in CADCLI the answer is false, and eof is tested first so that no value is read
    // from an empty result. Blanks around the letter are ignored, its case is not.
    return !q.eof() && q.value(QStringLiteral("ZOVEV_NUMLIC")).toStringOrEmpty().trimmed() == QLatin1String("M");
}

} // namespace

// The reference stays good while the state lives, because the map holds pointers and the member
// itself does not move.
TdmAnexos::MembrosPeriodo::Membro& TdmAnexos::MembrosPeriodo::membro(const QString& romano)
{
    const auto it = membros.find(romano);
    if (it == membros.end())
        throw EEvError(QStringLiteral("O Anexo ") + romano + QStringLiteral(" não pertence a este grupo."));
    return *it->second;
}

// The first call builds all the members at once, with their reports and print handlers; later
// calls return the same state. Handlers belong here because a second registration per print is
// then avoided.
TdmAnexos::MembrosPeriodo& TdmAnexos::membrosPeriodo()
{
    if (m_membrosPeriodo)
        return *m_membrosPeriodo;
    // Kept in a local until everything is wired, so an exception on the way leaves
    // m_membrosPeriodo empty and the next call starts afresh. The raw pointer p goes into a
    // handler below and stays valid, since moving the unique_ptr does not move the object.
    auto mp = std::make_unique<MembrosPeriodo>(m_ctx.conexao);
    MembrosPeriodo* p = mp.get();
    for (const DefinicaoMembro& d : kMembros) {
        const QString romano = QString::fromLatin1(d.romano);
        auto m = std::make_unique<MembrosPeriodo::Membro>(m_ctx.conexao, romano);
        // The dataset keeps the address of the query beside it. Both sit in one heap object, so
        // moving m into the map does not change that address.
        m->cds.setProvider(&m->query);
        const QString pipeline = QStringLiteral("anexo") + romano;
        m->relatorio = relatorioComCabecalho(QStringLiteral("RelAnexo") + romano, d.layout(), pipeline, &m->cds);
        p->membros.emplace(romano, std::move(m));
    }
    // XVII and XVIII: the group header prints the first row, the detail band the others
    for (const auto& [romano, cabecalho, detalhe] :
         {std::tuple{"XVII", orvek::anexos::kCabecalhoGrupoXVII, orvek::anexos::kDetalheXVII},
          std::tuple{"XVIII", orvek::anexos::kCabecalhoGrupoXVIII, orvek::anexos::kDetalheXVIII}}) {
        TRelatorio& r = *p->membro(QString::fromLatin1(romano)).relatorio;
        // Header and detail work as a pair through Contagem. For a bid with three winners the
        // header sets 0, then the detail band sees 0 (hidden), 1 and 2 (printed). A group of one
        // row shows only its header.
        r.depoisImprimirBanda(QString::fromLatin1(cabecalho), [this](orvek::relatorio::ImpressaoBanda&) { Contagem = 0; });
        r.antesImprimirBanda(QString::fromLatin1(detalhe), [this](orvek::relatorio::ImpressaoBanda& b) {
            b.visivel = Contagem != 0;
            ++Contagem;
        });
    }
    TRelatorio& xix = *p->membro(QStringLiteral("XIX")).relatorio;
    // This element and the next receive the whole group key as text, and each keeps its own half
    // of it.
    xix.antesImprimirElemento(QStringLiteral("ppTipoAlteracaoXIX"), [](orvek::relatorio::ImpressaoElemento& e) {
        e.texto = orvek::anexos::TipoAlteracaoXIX(e.texto);
    });
    xix.antesImprimirElemento(QStringLiteral("ppContratoOriginalXIX"), [](orvek::relatorio::ImpressaoElemento& e) {
        e.texto = orvek::anexos::ContratoOriginalXIX(e.texto);
    });

    TRelatorio& xxviii = *p->membro(QStringLiteral("XXVIII")).relatorio;
    xxviii.definePipeline(QStringLiteral("cdsFR"), &p->fr);
    xxviii.definePipeline(QStringLiteral("cdsFR_TOT"), &p->frTot);
    p->cdsDet.setProvider(&p->qrDet);
    // each account's breakdown: the sources of that account only
    xxviii.antesImprimirElemento(QString::fromLatin1(orvek::anexos::kSubContaXXVIII), [p](orvek::relatorio::ImpressaoElemento&) {
        // The account is copied into the filter, so the filter goes on comparing with the account
        // being printed now and not with wherever the dataset's cursor moves later.
        const fb::Value conta = p->membro(QStringLiteral("XXVIII")).cds.value(QStringLiteral("CONTA"));
        p->fr.setFilter([conta](const orvek::app::DsRowView& r) { return r.value(QStringLiteral("CONTA")) == conta; });
        p->fr.setFiltered(true);
    });
    m_membrosPeriodo = std::move(mp);
    return *m_membrosPeriodo;
}

TRelatorio& TdmAnexos::RelAnexoPeriodo(const QString& romano)
{
    return *membrosPeriodo().membro(romano).relatorio;
}

TClientDataSet& TdmAnexos::cdsAnexoPeriodo(const QString& romano)
{
    return membrosPeriodo().membro(romano).cds;
}

TClientDataSet& TdmAnexos::cdsAnexoXXVIII_Det()
{
    return membrosPeriodo().cdsDet;
}

// After a print this dataset is still filtered to the last account printed; a caller that wants
// every source must turn the filter off.
TClientDataSet& TdmAnexos::cdsFR()
{
    return membrosPeriodo().fr;
}

TClientDataSet& TdmAnexos::cdsFR_TOT()
{
    return membrosPeriodo().frTot;
}

// The frame calls the lambda with the month, year and entity to use. Opening the dataset and
// rewriting the period texts both happen there, as the report needs them before it prints.
void TdmAnexos::ImprimirAnexoXVI(const QString& MesAtual, const QString& MesAte, const QString& Entidade)
{
    MembrosPeriodo::Membro& m = membrosPeriodo().membro(QStringLiteral("XVI"));
    imprimeMembro(
        m.relatorio.get(), QStringLiteral("XVI"), 16, true,
        [this, &m, MesAte](int mes, int ano, int entidade) {
            PedidoAnexoPeriodo p = pedidoSpan(*m.relatorio, QStringLiteral("XVI"), ano, mes, MesAte, entidade);
            // Read at every print, so a changed setting takes effect without recreating the
            // members.
            p.numeracaoManual = numeracaoManual(m_ctx.conexao);
            orvek::anexos::AbreAnexoXVI(m.cds, p);
        },
        MesAtual, Entidade);
}

void TdmAnexos::ImprimirAnexoXVII(const QString& MesAtual, const QString& MesAte, const QString& Entidade)
{
    MembrosPeriodo::Membro& m = membrosPeriodo().membro(QStringLiteral("XVII"));
    imprimeMembro(
        m.relatorio.get(), QStringLiteral("XVII"), 17, true,
        [this, &m, MesAte](int mes, int ano, int entidade) {
            // Contagem is shared with annex XVIII, so a count left by an earlier print is cleared
            // before this one.
            Contagem = 0;
            orvek::anexos::AbreAnexoXVII(m.cds, pedidoSpan(*m.relatorio, QStringLiteral("XVII"), ano, mes, MesAte, entidade));
        },
        MesAtual, Entidade);
}

void TdmAnexos::ImprimirAnexoXVIII(const QString& MesAtual, const QString& MesAte, const QString& Entidade)
{
    MembrosPeriodo::Membro& m = membrosPeriodo().membro(QStringLiteral("XVIII"));
    imprimeMembro(
        m.relatorio.get(), QStringLiteral("XVIII"), 18, true,
        [this, &m, MesAte](int mes, int ano, int entidade) {
            Contagem = 0;
            orvek::anexos::AbreAnexoXVIII(m.cds,
                                          pedidoSpan(*m.relatorio, QStringLiteral("XVIII"), ano, mes, MesAte, entidade));
        },
        MesAtual, Entidade);
}

void TdmAnexos::ImprimirAnexoXIX(const QString& MesAtual, const QString& MesAte, const QString& Entidade)
{
    MembrosPeriodo::Membro& m = membrosPeriodo().membro(QStringLiteral("XIX"));
    imprimeMembro(
        m.relatorio.get(), QStringLiteral("XIX"), 19, true,
        [&m, MesAte](int mes, int ano, int entidade) {
            orvek::anexos::AbreAnexoXIX(m.cds, pedidoSpan(*m.relatorio, QStringLiteral("XIX"), ano, mes, MesAte, entidade));
        },
        MesAtual, Entidade);
}

void TdmAnexos::ImprimirAnexoXXVI(const QString& MesAtual, const QString& Entidade, const QStringList& Origens)
{
    MembrosPeriodo::Membro& m = membrosPeriodo().membro(QStringLiteral("XXVI"));
    imprimeMembro(
        m.relatorio.get(), QStringLiteral("XXVI"), 26, true,
        [&m, Origens](int mes, int ano, int entidade) {
            // A single-month member: pedidoMes leaves the layout alone, so the frame's own month
            // label stands.
            orvek::anexos::AbreAnexoXXVI(m.cds, pedidoMes(ano, mes, entidade), Origens);
        },
        MesAtual, Entidade);
}

void TdmAnexos::ImprimirAnexoXXVII(const QString& MesAtual, const QString& MesAte, const QString& Entidade)
{
    MembrosPeriodo::Membro& m = membrosPeriodo().membro(QStringLiteral("XXVII"));
    imprimeMembro(
        m.relatorio.get(), QStringLiteral("XXVII"), 27, true,
        [&m, MesAte](int mes, int ano, int entidade) {
            orvek::anexos::AbreAnexoXXVII(m.cds,
                                          pedidoSpan(*m.relatorio, QStringLiteral("XXVII"), ano, mes, MesAte, entidade));
        },
        MesAtual, Entidade);
}

void TdmAnexos::ImprimirAnexoXXVIII(const QString& MesAtual, const QString& Entidade)
{
    MembrosPeriodo& mp = membrosPeriodo();
    MembrosPeriodo::Membro& m = mp.membro(QStringLiteral("XXVIII"));
    imprimeMembro(
        m.relatorio.get(), QStringLiteral("XXVIII"), 28, false,
        [&mp, &m](int mes, int ano, int entidade) {
            orvek::anexos::PedidoAnexoXXVIII p;
            // This annex takes one date instead of a span, the last day of the month: month 3 of
            // 2026 gives 2026-03-31.
            p.data = QDate(ano, mes, 1).addMonths(1).addDays(-1);
            p.entidade = entidade;
            orvek::anexos::AbreAnexoXXVIII(m.cds, mp.cdsDet, p);
            // The previous print left fr filtered to one account. The filter goes off before the
            // sources are rebuilt, and the handler of the breakdown sets it again account by
            // account.
            mp.fr.setFiltered(false);
            orvek::anexos::MontaFontesXXVIII(m.cds, mp.cdsDet, mp.fr, mp.frTot);
            // Puts the cursor back on the first account, wherever building the sources left it.
            m.cds.first();
            // the totals per source close the breakdown
            for (const char* v : {"DISPONIVEL", "APLICACAO", "CONCILIADO"}) {
                Decimal soma;
                // Adds up the rows per source, not per account: DISPONIVEL of 800.00 and 300.00
                // gives 1.100,00. An empty dataset leaves the sum at its initial value.
                for (int i = 0; i < mp.frTot.recordCount(); ++i)
                    soma = soma + mp.frTot.valueAt(i, mp.frTot.fieldIndex(QString::fromLatin1(v))).toDecimal();
                // The element's name is the shared prefix plus the field name, so the three names
                // in this loop must agree with the layout. A total without its element is skipped.
                if (orvek::relatorio::Elemento* e = m.relatorio->layout().elemento(
                        QString::fromLatin1(orvek::anexos::kTotalFonteXXVIII) + QString::fromLatin1(v)))
                    e->texto = orvek::relatorio::FormataNumeroPicture(QStringLiteral("#,0.00;-#,0.00"), soma);
            }
        },
        MesAtual, Entidade);
}
