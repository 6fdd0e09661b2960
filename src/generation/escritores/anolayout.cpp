/*
 * Turns a layout year's value into a registry of file writers and answers questions about that
 * value. RegistrarAnoLayout hands each family its parameters, completed with the plan's years,
 * then applies the year's own writers and finally the removals. That order matters: a removal made
 * before the families register would be undone by them. ArquivosEscritos settles which dispatched
 * tags count as written, and the last removal step relies on it. The comparison and the printout
 * both walk the value's field lists.
 */
#include "generation/escritores/anolayout.h"

#include "generation/escritores/adiantamento.h"
#include "generation/escritores/anexosldo.h"
#include "generation/escritores/atos.h"
#include "generation/escritores/bancos.h"
#include "generation/escritores/cadastro.h"
#include "generation/escritores/conselhos.h"
#include "generation/escritores/contabil.h"
#include "generation/escritores/contratos.h"
#include "generation/escritores/diaria.h"
#include "generation/escritores/dividas.h"
#include "generation/escritores/empenho.h"
#include "generation/escritores/encerramento.h"
#include "generation/escritores/estruturaorcamento.h"
#include "generation/escritores/licitacao.h"
#include "generation/escritores/orcamento.h"
#include "generation/escritores/patrimonio.h"
#include "generation/escritores/planejamento.h"
#include "generation/escritores/planoestrategico.h"
#include "generation/escritores/prestacao.h"
#include "generation/escritores/previdencia.h"
#include "generation/escritores/receita.h"
#include "generation/framework/tipocarga.h"

#include <algorithm>

void RegistrarAnoLayout(TRegistroEscritores& registro, const TAnoLayout& valor)
{
    const int ano = valor.politica.ano;
    const TParametrosFamilias& f = valor.familias;
    const QStringList anosPlano = AnosDoPlano(valor);
    // Zero means that the reference tables follow the layout year: with ano 2026 and a policy
    // value of 0, the tables of 2026 are used.
    const int anoTabelas = valor.politica.anoTabelasReferencia ? valor.politica.anoTabelasReferencia : ano;

    // The value is const, so each family that needs the plan's years gets a copy of its parameters
    // with them filled in.
    TParametrosEstruturaOrcamento estrutura = f.estrutura;
    estrutura.anoInicialPpa = valor.anoInicialPlano;
    RegistrarEscritoresEstruturaOrcamento(registro, estrutura);
    TParametrosContabil contabil = ParametrosContabilDoAno(anoTabelas);
    contabil.diario = f.contabil;
    RegistrarEscritoresContabil(registro, contabil);
    RegistrarEscritoresEmpenho(registro, f.empenho);
    RegistrarEscritoresAtos(registro, f.atos);
    RegistrarEscritoresContratos(registro, f.contratos);
    TParametrosPlanejamento planejamento;
    planejamento.anosPlano = anosPlano;
    planejamento.ldo = f.ldo;
    RegistrarEscritoresPlanejamento(registro, planejamento);
    RegistrarEscritoresAnexosLdo(registro, f.anexosLdo);
    RegistrarEscritoresPlanoEstrategico(registro, {.anosPlano = anosPlano, .planoEstrategico = f.planoEstrategico});
    RegistrarEscritoresPrevidencia(registro, f.previdencia);
    TParametrosOrcamento orcamento = f.orcamento;
    // The same completed copy serves the budget and the revenue writers, so both see the same four
    // years.
    orcamento.anosPlano = anosPlano;
    RegistrarEscritoresOrcamento(registro, orcamento);
    RegistrarEscritoresReceita(registro, orcamento);
    RegistrarEscritoresBancos(registro, f.bancos);
    RegistrarEscritoresDividas(registro, f.dividas);
    RegistrarEscritoresLicitacao(registro, f.licitacao);
    RegistrarEscritoresCadastro(registro, f.cadastro);
    RegistrarEscritoresConselhos(registro, f.conselhos);
    RegistrarEscritoresPatrimonio(registro, f.patrimonio, f.diaria.desdobrosDiaria36);
    RegistrarEscritoresAdiantamento(registro, f.diaria);
    RegistrarEscritoresDiaria(registro, f.diaria);
    RegistrarEscritoresPrestacao(registro, f.diaria);
    RegistrarEscritoresEncerramento(registro);

    // These run after the families so that a writer under the same tag takes the family's place.
    for (auto it = valor.escritoresProprios.constBegin(); it != valor.escritoresProprios.constEnd(); ++it)
        registro.Registrar(it.key(), it.value());
    for (const QString& tag : valor.naoEscritos)
        registro.Remover(tag);
    // A file the year dispatches only as a placeholder has no writer in the year, though
    // its family writes it in others.
    const QStringList escritos = ArquivosEscritos(valor);
    // The test is by tag over the whole year: a file that is a placeholder in one load but written
    // in another keeps its writer.
    for (const QList<TItemDespacho>& itens : valor.despacho)
        for (const TItemDespacho& item : itens)
            if (item.marcador && !escritos.contains(item.tag))
                registro.Remover(item.tag);
}

QStringList AnosDoPlano(const TAnoLayout& valor)
{
    QStringList anos;
    for (int i = 0; i < 4; ++i)
        anos << QString::number(valor.anoInicialPlano + i);
    return anos;
}

QStringList ArquivosEscritos(const TAnoLayout& valor)
{
    QStringList tags;
    // Walking the load types in their fixed order, not the table's own, makes the result
    // repeatable. A load type without an entry gives an empty list, and a tag found in two loads
    // keeps its first place.
    for (const TTipoCarga& tipo : TiposCarga::Todos())
        for (const TItemDespacho& item : valor.despacho.value(tipo.texto))
            if (!item.marcador && !valor.naoEscritos.contains(item.tag) && !tags.contains(item.tag))
                tags << item.tag;
    return tags;
}

QHash<QString, QStringList> ListasDoDespacho(const TTabelaDespacho& despacho)
{
    QHash<QString, QStringList> listas;
    for (auto it = despacho.constBegin(); it != despacho.constEnd(); ++it) {
        QStringList nomes;
        for (const TItemDespacho& item : it.value())
            nomes << item.tag;
        // QString's own comparison goes by character code, not by locale. Placeholders stay in the
        // list, and so do repeated tags.
        std::sort(nomes.begin(), nomes.end());
        listas.insert(it.key(), nomes);
    }
    return listas;
}

QStringList DiferencasAnoLayout(const TAnoLayout& a, const TAnoLayout& b)
{
    return DiferencasCampos(a, b);
}

QStringList TextoAnoLayout(const TAnoLayout& valor)
{
    return TextoCampos(valor);
}
