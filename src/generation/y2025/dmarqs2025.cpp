#include "generation/y2025/dmarqs2025.h"

#include "generation/escritores/atos.h"
#include "generation/escritores/bancos.h"
#include "generation/escritores/contabil.h"
#include "generation/escritores/dividas.h"
#include "generation/escritores/estruturaorcamento.h"
#include "generation/escritores/orcamento.h"
#include "generation/escritores/planejamento.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2025/grupos2025.h"
#include "generation/y2025/ldo2025.h"
#include "generation/y2026/dmarqs2026.h"

#include <algorithm>

TDmArqs_2025::TDmArqs_2025(const TAmbienteGeracao& ambiente, QObject* owner)
    : TDmArqs(Politica2025(), Despacho2025(), ambiente, owner)
{
    RegistrarEscritores(ambiente.registro ? *ambiente.registro : TRegistroEscritores::Global());
}

const TPoliticaAno& TDmArqs_2025::Politica2025()
{
    static const TPoliticaAno politica = [] {
        TPoliticaAno p;
        p.ano = 2025;
        p.janelaDatas = &MontarJanelaDatas;
        // Both integration rows count from the 2025 exercise on.
        p.anoMinimoDbAnexos = QStringLiteral("2025");
        p.anoMinimoFluxo = QStringLiteral("2025");
        p.filtraParticao = true;
        p.dataCorteCarga = &DataCorteCarga;
        // The 2025 importer reads the law number whole and names the natures as
        // the file asked for them.
        p.verificacaoLei.cortaNumero = false;
        p.verificacaoLei.naturezasCitadas = false;
        p.verificacaoLei.dicaLeiPpaAusente =
            QStringLiteral("PPA > Lei do PPA > Campo Lei e Data da Lei ou verifique se todas as leis foram "
                           "importadas e existem no menu Alterações.");
        // The plan module of the 2025 exercise keeps its laws in PPA_CADASTRO.
        p.leisPlanoEmPpaCadastro = true;
        return p;
    }();
    return politica;
}

namespace {

// The groups of the expenditure, contract, bid, pension-fund and plan files.
void RegistrarGrupos(TRegistroEscritores& familias, QStringList& tags)
{
    RegistrarDespesa2025(familias, tags);
    RegistrarContratos2025(familias, tags);
    RegistrarDiversos2025(familias, tags);
    RegistrarPrevidencia2025(familias, tags);
    RegistrarLicitacao2025(familias, tags);
    RegistrarPlano2025(familias, tags);
}

} // namespace

const QStringList& TDmArqs_2025::ArquivosRegistrados()
{
    static const QStringList tags = [] {
        QStringList t = {
        // LDO annexes
        QStringLiteral("LDO_AMF_META_FISCAL"), QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES"),
        QStringLiteral("LDO_AMF_COMPENSACAO"), QStringLiteral("LDO_ARF_PASSIVO_RISCOS"),
        // the plan's yearly goals, and those of the guidelines law
        QStringLiteral("PPA"), QStringLiteral("LDO"),
        // journal, movements and balances of the court ledger
        QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE"), QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV"),
        QStringLiteral("SALDO_CONTA_CONTABIL_ZOVEV"),
        // organs and budget units
        QStringLiteral("ORGAO"), QStringLiteral("ORGAO_TIPO"), QStringLiteral("UNIDADE_ORCAMENTARIA"),
        // laws and decrees
        QStringLiteral("LEI"), QStringLiteral("LEI_ALTERADA"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO"),
        QStringLiteral("DECRETO"), QStringLiteral("DECRETO_LEGISLATIVO"),
        // budget law, allocations, revenue forecast, alterations, LRF schedules
        QStringLiteral("LOA"), QStringLiteral("LOA_UG_DETALHE"), QStringLiteral("DOTACAO"),
        QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST"), QStringLiteral("PREVISAO_RECEITA"),
        QStringLiteral("ALTERACAO_LOA"), QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO"),
        QStringLiteral("LRF_META_ARRECADACAO"),
        // banks and reconciliation
        QStringLiteral("AGENCIA"), QStringLiteral("CONTA_BANCARIA"), QStringLiteral("CONTA_BANCARIA_INATIVA"),
        QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO"), QStringLiteral("CONCILIACAO_BANCARIA"),
        // public and active debt
        QStringLiteral("DIVIDA_PUBLICA"), QStringLiteral("DIVIDA_PUBLICA_SALDO"),
        QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA"), QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"),
        QStringLiteral("INSCRICAO_DIV_ATIVA_TRIBUT"), QStringLiteral("EXECUCAO_DIV_ATIVA_NAO_TRIBUT"),
        QStringLiteral("EXECUCAO_DIV_ATIVA_TRIBUTARIA"),
        };
        TRegistroEscritores familias;
        RegistrarGrupos(familias, t);
        return t;
    }();
    return tags;
}

void TDmArqs_2025::RegistrarEscritores(TRegistroEscritores& registro)
{
    // The shared families register every file they write; 2025 takes only
    // those whose 2025 layout they write. The families register into a
    // registry of their own, from which the 2025 files are taken.
    TRegistroEscritores familias;
    const QStringList anosPlano = {QStringLiteral("2022"), QStringLiteral("2023"), QStringLiteral("2024"),
                                   QStringLiteral("2025")};
    TParametrosEstruturaOrcamento estrutura;
    estrutura.anoInicialPpa = 2022; // the plan 2022-2025
    RegistrarEscritoresEstruturaOrcamento(familias, 2025, estrutura);
    RegistrarEscritoresContabil(familias, 2025, ParametrosContabilDoAno(2025));
    RegistrarEscritoresAtos(familias, 2025);
    TParametrosPlanejamento planejamento;
    planejamento.anosPlano = anosPlano;
    planejamento.planoPpaCadastro = true;
    RegistrarEscritoresPlanejamento(familias, 2025, planejamento);
    RegistrarEscritoresOrcamento(familias, 2025, TParametrosOrcamento{anosPlano});
    RegistrarEscritoresBancos(familias, 2025);
    RegistrarEscritoresDividas(familias, 2025);
    // The year's own writers.
    familias.Registrar(2025, QStringLiteral("LDO"), GerarLdo2025);
    QStringList dosGrupos; // the same tags ArquivosRegistrados() holds
    RegistrarGrupos(familias, dosGrupos);
    for (const QString& tag : ArquivosRegistrados()) {
        const TEscritor* escritor = familias.Buscar(2025, tag);
        Q_ASSERT(escritor);
        if (escritor)
            registro.Registrar(2025, tag, *escritor);
    }
}

namespace {

// The load's list without the given files (the 2026 files the 2025 layout lacks).
QList<TItemDespacho> sem(QList<TItemDespacho> lista, const QStringList& tags)
{
    lista.removeIf([&tags](const TItemDespacho& i) { return tags.contains(i.tag); });
    return lista;
}

// The load's list with each file placed after the file named with it.
QList<TItemDespacho> com(QList<TItemDespacho> lista, const QList<QPair<const char*, TItemDespacho>>& inclusoes)
{
    for (const auto& [apos, item] : inclusoes) {
        const QString anterior = QString::fromLatin1(apos);
        const auto it = std::find_if(lista.begin(), lista.end(),
                                     [&anterior](const TItemDespacho& i) { return i.tag == anterior; });
        Q_ASSERT(it != lista.end());
        lista.insert(it == lista.end() ? lista.size() : int(it - lista.begin()) + 1, item);
    }
    return lista;
}

} // namespace

const TTabelaDespacho& TDmArqs_2025::Despacho2025()
{
    // The 2025 lists are the 2026 ones, in the same order, but for the files
    // each layout has and the other lacks.
    static const TTabelaDespacho tabela = [] {
        TTabelaDespacho t = TDmArqs_2026::Despacho2026();
        t[TiposCarga::CargaInicial] =
            sem(t.value(TiposCarga::CargaInicial),
                {QStringLiteral("AGENCIA"), QStringLiteral("CADASTRO_GERAL"), QStringLiteral("LEI"),
                 QStringLiteral("RPPS_LIMITE_TAXA_ADMINISTRACAO"), QStringLiteral("RPPS_RN122020_DA_FOLHAPAGAMENTO")});
        t[TiposCarga::CargaMensal] =
            sem(t.value(TiposCarga::CargaMensal),
                {QStringLiteral("CONTA_BANCARIA_REATIVADA"), QStringLiteral("RPPS_RESULTADO_ATUARIAL")});
        // The closing load of 2025 has no pension-fund year-end files.
        t[TiposCarga::Encerramento] = t.value(TiposCarga::Encerramento).mid(0, 5);
        // The contracts load also carries the deposits (not produced), the
        // certificates of contractors and participants and the agreements' accounts.
        t[TiposCarga::ContratoConvenio] = com(t.value(TiposCarga::ContratoConvenio),
                                              {{"AGENCIA", marcador("BAIXA_CAUCAO_CONTRATO")},
                                               {"CADASTRO_GERAL", marcador("CAUCAO_CONTRATO")},
                                               {"CONTRATADO", escritor("CONTRATADO_CERTIDAO")},
                                               {"PARTICIPANTE_CONVENIO", escritor("PARTICIPANTE_CONVENIO_CERTIDAO")},
                                               {"PARTICIPANTE_CONVENIO_CERTIDAO", escritor("PRESTACAO_ZIDUZE_CONVENIO")}});
        return t;
    }();
    return tabela;
}
