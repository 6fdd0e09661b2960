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
    const int anoTabelas = valor.politica.anoTabelasReferencia ? valor.politica.anoTabelasReferencia : ano;

    TParametrosEstruturaOrcamento estrutura = f.estrutura;
    estrutura.anoInicialPpa = valor.anoInicialPlano;
    RegistrarEscritoresEstruturaOrcamento(registro, ano, estrutura);
    TParametrosContabil contabil = ParametrosContabilDoAno(anoTabelas);
    contabil.diario = f.contabil;
    RegistrarEscritoresContabil(registro, ano, contabil);
    RegistrarEscritoresEmpenho(registro, ano, f.empenho);
    RegistrarEscritoresAtos(registro, ano, f.atos);
    RegistrarEscritoresContratos(registro, ano, f.contratos);
    TParametrosPlanejamento planejamento;
    planejamento.anosPlano = anosPlano;
    planejamento.ldo = f.ldo;
    RegistrarEscritoresPlanejamento(registro, ano, planejamento);
    RegistrarEscritoresAnexosLdo(registro, ano, f.anexosLdo);
    RegistrarEscritoresPlanoEstrategico(registro, ano, {.anosPlano = anosPlano, .planoEstrategico = f.planoEstrategico});
    RegistrarEscritoresPrevidencia(registro, ano, f.previdencia);
    TParametrosOrcamento orcamento = f.orcamento;
    orcamento.anosPlano = anosPlano;
    RegistrarEscritoresOrcamento(registro, ano, orcamento);
    RegistrarEscritoresReceita(registro, ano, orcamento);
    RegistrarEscritoresBancos(registro, ano, f.bancos);
    RegistrarEscritoresDividas(registro, ano, f.dividas);
    RegistrarEscritoresLicitacao(registro, ano, f.licitacao);
    RegistrarEscritoresCadastro(registro, ano, f.cadastro);
    RegistrarEscritoresConselhos(registro, ano, f.conselhos);
    RegistrarEscritoresPatrimonio(registro, ano, f.patrimonio, f.diaria.desdobrosDiaria36);
    RegistrarEscritoresAdiantamento(registro, ano, f.diaria);
    RegistrarEscritoresDiaria(registro, ano, f.diaria);
    RegistrarEscritoresPrestacao(registro, ano, f.diaria);
    RegistrarEscritoresEncerramento(registro, ano);

    for (auto it = valor.escritoresProprios.constBegin(); it != valor.escritoresProprios.constEnd(); ++it)
        registro.Registrar(ano, it.key(), it.value());
    for (const QString& tag : valor.naoEscritos)
        registro.Remover(ano, tag);
    // A file the year dispatches only as a placeholder has no writer in the year, though
    // its family writes it in others.
    const QStringList escritos = ArquivosEscritos(valor);
    for (const QList<TItemDespacho>& itens : valor.despacho)
        for (const TItemDespacho& item : itens)
            if (item.marcador && !escritos.contains(item.tag))
                registro.Remover(ano, item.tag);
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
