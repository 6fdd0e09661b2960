#include "generation/escritores/anolayout.h"

#include "generation/escritores/adiantamento.h"
#include "generation/escritores/atos.h"
#include "generation/escritores/bancos.h"
#include "generation/escritores/contabil.h"
#include "generation/escritores/encerramento.h"
#include "generation/escritores/estruturaorcamento.h"
#include "generation/escritores/orcamento.h"
#include "generation/escritores/planejamento.h"
#include "generation/escritores/planoestrategico.h"
#include "generation/escritores/prestacao.h"
#include "generation/escritores/previdencia.h"
#include "generation/framework/tipocarga.h"

#include <algorithm>

void RegistrarAnoLayout(TRegistroEscritores& registro, const TAnoLayout& valor)
{
    const int ano = valor.politica.ano;
    const TParametrosFamilias& f = valor.familias;
    const QStringList anosPlano = AnosDoPlano(valor);
    const int anoTabelas = valor.politica.anoTabelasReferencia ? valor.politica.anoTabelasReferencia : ano;

    TParametrosEstruturaOrcamento estrutura;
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
    planejamento.anexosLdo = f.anexosLdo;
    planejamento.ldo = f.ldo;
    planejamento.planoEstrategico = f.planoEstrategico;
    RegistrarEscritoresPlanejamento(registro, ano, planejamento);
    RegistrarEscritoresPlanoEstrategico(registro, ano, planejamento);
    RegistrarEscritoresPrevidencia(registro, ano, f.previdencia);
    TParametrosOrcamento orcamento = f.orcamento;
    orcamento.anosPlano = anosPlano;
    RegistrarEscritoresOrcamento(registro, ano, orcamento);
    RegistrarEscritoresBancos(registro, ano, f.bancos);
    RegistrarEscritoresDividas(registro, ano, f.dividas);
    RegistrarEscritoresLicitacao(registro, ano, f.licitacao);
    RegistrarEscritoresCadastro(registro, ano, f.cadastro);
    RegistrarEscritoresConselhos(registro, ano, f.conselhos);
    RegistrarEscritoresPatrimonio(registro, ano, f.patrimonio, f.diaria.desdobrosDiaria36);
    RegistrarEscritoresAdiantamento(registro, ano, f.diaria.desdobrosDiaria36);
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

namespace {

bool mesmoLayout(const QList<PacketField>& a, const QList<PacketField>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PacketField& x, const PacketField& y) {
        return x.name == y.name && x.type == y.type && x.width == y.width && x.decimals == y.decimals;
    });
}

// Collects the names of the parts that differ.
class TComparacao {
public:
    QStringList diferencas;

    template <class T>
    void campo(const QString& nome, const T& a, const T& b)
    {
        if (!(a == b))
            diferencas << nome;
    }
    void layout(const QString& nome, const QList<PacketField>& a, const QList<PacketField>& b)
    {
        if (!mesmoLayout(a, b))
            diferencas << nome;
    }
    // A whole that differs where none of its compared parts did has a part
    // the comparison does not know yet.
    template <class T>
    void conferido(const QString& nome, const T& a, const T& b, qsizetype antes)
    {
        if (!(a == b) && diferencas.size() == antes)
            diferencas << nome + QStringLiteral(" (parte não comparada)");
    }
    template <class V>
    void porTipo(const QString& nome, const QHash<QString, V>& a, const QHash<QString, V>& b)
    {
        QStringList tipos;
        for (const TTipoCarga& t : TiposCarga::Todos())
            tipos << t.texto;
        for (const QString& k : a.keys() + b.keys())
            if (!tipos.contains(k))
                tipos << k;
        for (const QString& t : tipos)
            if (a.contains(t) != b.contains(t) || !(a.value(t) == b.value(t)))
                diferencas << nome + QLatin1Char('[') + t + QLatin1Char(']');
    }
};

} // namespace

QStringList DiferencasAnoLayout(const TAnoLayout& a, const TAnoLayout& b)
{
    TComparacao c;
    const TPoliticaAno& pa = a.politica;
    const TPoliticaAno& pb = b.politica;
    qsizetype antes = c.diferencas.size();
    c.campo(QStringLiteral("politica.ano"), pa.ano, pb.ano);
    c.campo(QStringLiteral("politica.janelaDatas"), pa.janelaDatas, pb.janelaDatas);
    c.campo(QStringLiteral("politica.anoMinimoDbAnexos"), pa.anoMinimoDbAnexos, pb.anoMinimoDbAnexos);
    c.campo(QStringLiteral("politica.anoMinimoFluxo"), pa.anoMinimoFluxo, pb.anoMinimoFluxo);
    c.campo(QStringLiteral("politica.filtraParticao"), pa.filtraParticao, pb.filtraParticao);
    c.campo(QStringLiteral("politica.anoTabelasReferencia"), pa.anoTabelasReferencia, pb.anoTabelasReferencia);
    c.campo(QStringLiteral("politica.dataCorteCarga"), pa.dataCorteCarga, pb.dataCorteCarga);
    c.campo(QStringLiteral("politica.verificacaoLei.cortaNumero"), pa.verificacaoLei.cortaNumero,
            pb.verificacaoLei.cortaNumero);
    c.campo(QStringLiteral("politica.verificacaoLei.naturezasCitadas"), pa.verificacaoLei.naturezasCitadas,
            pb.verificacaoLei.naturezasCitadas);
    c.campo(QStringLiteral("politica.verificacaoLei.dicaLeiPpaAusente"), pa.verificacaoLei.dicaLeiPpaAusente,
            pb.verificacaoLei.dicaLeiPpaAusente);
    c.campo(QStringLiteral("politica.fontePlano"), pa.fontePlano, pb.fontePlano);
    c.campo(QStringLiteral("politica.leDataEdital"), pa.leDataEdital, pb.leDataEdital);
    c.campo(QStringLiteral("politica.juncoesPorChaveNatural"), pa.juncoesPorChaveNatural, pb.juncoesPorChaveNatural);
    c.campo(QStringLiteral("politica.totalReceitaInstrucaoNoProblema"), pa.totalReceitaInstrucaoNoProblema,
            pb.totalReceitaInstrucaoNoProblema);
    c.campo(QStringLiteral("politica.numeroContratoSoDigitos"), pa.numeroContratoSoDigitos, pb.numeroContratoSoDigitos);
    c.campo(QStringLiteral("politica.imagemErroLista"), pa.imagemErroLista, pb.imagemErroLista);
    c.campo(QStringLiteral("politica.projetoAtividadePelaOpcao"), pa.projetoAtividadePelaOpcao,
            pb.projetoAtividadePelaOpcao);
    c.campo(QStringLiteral("politica.loteSomenteDigitos"), pa.loteSomenteDigitos, pb.loteSomenteDigitos);
    c.campo(QStringLiteral("politica.loteEmBrancoZero"), pa.loteEmBrancoZero, pb.loteEmBrancoZero);
    c.campo(QStringLiteral("politica.tabelaAusenteEncerraRodada"), pa.tabelaAusenteEncerraRodada,
            pb.tabelaAusenteEncerraRodada);
    c.campo(QStringLiteral("politica.fonteRecurso"), pa.fonteRecurso, pb.fonteRecurso);
    c.campo(QStringLiteral("politica.licitacoesSoNaoEnviadas"), pa.licitacoesSoNaoEnviadas, pb.licitacoesSoNaoEnviadas);
    c.campo(QStringLiteral("politica.marcaLicitacoesEnviadas"), pa.marcaLicitacoesEnviadas, pb.marcaLicitacoesEnviadas);
    c.conferido(QStringLiteral("politica"), pa, pb, antes);

    c.porTipo(QStringLiteral("despacho"), a.despacho, b.despacho);
    c.campo(QStringLiteral("anoInicialPlano"), a.anoInicialPlano, b.anoInicialPlano);

    const TParametrosEmpenho& ea = a.familias.empenho;
    const TParametrosEmpenho& eb = b.familias.empenho;
    c.layout(QStringLiteral("familias.empenho.layoutEmpenho"), ea.layoutEmpenho, eb.layoutEmpenho);
    c.layout(QStringLiteral("familias.empenho.layoutNotaFiscal"), ea.layoutNotaFiscal, eb.layoutNotaFiscal);
    c.campo(QStringLiteral("familias.empenho.numeroNotaCompletado"), ea.numeroNotaCompletado, eb.numeroNotaCompletado);
    c.campo(QStringLiteral("familias.empenho.modelosNotaServico"), ea.modelosNotaServico, eb.modelosNotaServico);
    c.campo(QStringLiteral("familias.empenho.chaveNfeEmBrancoAusente"), ea.chaveNfeEmBrancoAusente,
            eb.chaveNfeEmBrancoAusente);
    c.campo(QStringLiteral("familias.empenho.validarChaveNfe"), ea.validarChaveNfe, eb.validarChaveNfe);
    c.campo(QStringLiteral("familias.empenho.achadoDes35"), ea.achadoDes35, eb.achadoDes35);
    c.campo(QStringLiteral("familias.empenho.semLicitacaoNaCompraDireta"), ea.semLicitacaoNaCompraDireta,
            eb.semLicitacaoNaCompraDireta);
    c.campo(QStringLiteral("familias.empenho.tipoDocumentoHabilOutro"), ea.tipoDocumentoHabilOutro,
            eb.tipoDocumentoHabilOutro);
    c.layout(QStringLiteral("familias.empenho.layoutInscricaoRestoPagar"), ea.layoutInscricaoRestoPagar,
             eb.layoutInscricaoRestoPagar);
    c.layout(QStringLiteral("familias.empenho.layoutItemLiquidacaoProcLicit"), ea.layoutItemLiquidacaoProcLicit,
             eb.layoutItemLiquidacaoProcLicit);
    c.campo(QStringLiteral("familias.empenho.procLicitComEstornos"), ea.procLicitComEstornos, eb.procLicitComEstornos);
    c.campo(QStringLiteral("familias.empenho.loteProcLicitPelaLicitacao"), ea.loteProcLicitPelaLicitacao,
            eb.loteProcLicitPelaLicitacao);
    c.campo(QStringLiteral("familias.empenho.retencoesDeTodasEntidades"), ea.retencoesDeTodasEntidades,
            eb.retencoesDeTodasEntidades);
    c.campo(QStringLiteral("familias.empenho.justificativaForaOrdem"), ea.justificativaForaOrdem,
            eb.justificativaForaOrdem);
    c.campo(QStringLiteral("familias.empenho.ultimoFundamentoComProcesso"), ea.ultimoFundamentoComProcesso,
            eb.ultimoFundamentoComProcesso);
    c.campo(QStringLiteral("familias.empenho.restosPelaCodificacaoTce"), ea.restosPelaCodificacaoTce,
            eb.restosPelaCodificacaoTce);
    c.campo(QStringLiteral("familias.empenho.anoInscricaoVazioExercicio"), ea.anoInscricaoVazioExercicio,
            eb.anoInscricaoVazioExercicio);
    c.campo(QStringLiteral("familias.empenho.vencimentoInicialPelaLiquidacao"), ea.vencimentoInicialPelaLiquidacao,
            eb.vencimentoInicialPelaLiquidacao);
    c.campo(QStringLiteral("familias.empenho.anoInscricaoPadrao"), ea.anoInscricaoPadrao, eb.anoInscricaoPadrao);
    c.campo(QStringLiteral("familias.empenho.vencimentoMaisAntigo"), ea.vencimentoMaisAntigo, eb.vencimentoMaisAntigo);
    c.campo(QStringLiteral("familias.empenho.movimentoRestoComRetencoes"), ea.movimentoRestoComRetencoes,
            eb.movimentoRestoComRetencoes);
    c.campo(QStringLiteral("familias.empenho.pagamentoLiquidacaoPelasChavesSubstitutas"),
            ea.pagamentoLiquidacaoPelasChavesSubstitutas, eb.pagamentoLiquidacaoPelasChavesSubstitutas);

    const TParametrosFamilias& fa = a.familias;
    const TParametrosFamilias& fb = b.familias;
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.cadastro.exigeTipoEmpresa"), fa.cadastro.exigeTipoEmpresa,
            fb.cadastro.exigeTipoEmpresa);
    c.campo(QStringLiteral("familias.cadastro.exigeNacionalidade"), fa.cadastro.exigeNacionalidade,
            fb.cadastro.exigeNacionalidade);
    c.campo(QStringLiteral("familias.cadastro.exigeCelular"), fa.cadastro.exigeCelular, fb.cadastro.exigeCelular);
    c.campo(QStringLiteral("familias.cadastro.verificaSociosEr011"), fa.cadastro.verificaSociosEr011,
            fb.cadastro.verificaSociosEr011);
    c.campo(QStringLiteral("familias.cadastro.fornecedoresDasCotacoes"), fa.cadastro.fornecedoresDasCotacoes,
            fb.cadastro.fornecedoresDasCotacoes);
    c.campo(QStringLiteral("familias.cadastro.achadoSocioJaEnviado"), fa.cadastro.achadoSocioJaEnviado,
            fb.cadastro.achadoSocioJaEnviado);
    c.campo(QStringLiteral("familias.cadastro.exigeEmail"), fa.cadastro.exigeEmail, fb.cadastro.exigeEmail);
    c.conferido(QStringLiteral("familias.cadastro"), fa.cadastro, fb.cadastro, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.contratos.responsavelJuridico"), fa.contratos.responsavelJuridico,
            fb.contratos.responsavelJuridico);
    c.campo(QStringLiteral("familias.contratos.publicacaoConvenioObrigatoria"),
            fa.contratos.publicacaoConvenioObrigatoria, fb.contratos.publicacaoConvenioObrigatoria);
    c.campo(QStringLiteral("familias.contratos.semNomeDoAnexoQueFalhou"), fa.contratos.semNomeDoAnexoQueFalhou,
            fb.contratos.semNomeDoAnexoQueFalhou);
    c.campo(QStringLiteral("familias.contratos.certidoesEPrestacaoConvenio"), fa.contratos.certidoesEPrestacaoConvenio,
            fb.contratos.certidoesEPrestacaoConvenio);
    c.campo(QStringLiteral("familias.contratos.empenhosEstimativosNoContrato"), fa.contratos.empenhosEstimativosNoContrato,
            fb.contratos.empenhosEstimativosNoContrato);
    c.campo(QStringLiteral("familias.contratos.contratadoDoFornecedorDoContrato"),
            fa.contratos.contratadoDoFornecedorDoContrato, fb.contratos.contratadoDoFornecedorDoContrato);
    c.campo(QStringLiteral("familias.contratos.leiConvenioSemNumeroRecusada"), fa.contratos.leiConvenioSemNumeroRecusada,
            fb.contratos.leiConvenioSemNumeroRecusada);
    c.campo(QStringLiteral("familias.contratos.publicacaoConvenioSemVeiculo"), fa.contratos.publicacaoConvenioSemVeiculo,
            fb.contratos.publicacaoConvenioSemVeiculo);
    c.conferido(QStringLiteral("familias.contratos"), fa.contratos, fb.contratos, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.diaria.cpfSemDigitos"), fa.diaria.cpfSemDigitos, fb.diaria.cpfSemDigitos);
    c.campo(QStringLiteral("familias.diaria.semJornadaTrabalho"), fa.diaria.semJornadaTrabalho,
            fb.diaria.semJornadaTrabalho);
    c.campo(QStringLiteral("familias.diaria.prestacaoEmpenhosAnteriores"), fa.diaria.prestacaoEmpenhosAnteriores,
            fb.diaria.prestacaoEmpenhosAnteriores);
    c.campo(QStringLiteral("familias.diaria.desdobrosDiaria36"), fa.diaria.desdobrosDiaria36, fb.diaria.desdobrosDiaria36);
    c.conferido(QStringLiteral("familias.diaria"), fa.diaria, fb.diaria, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.conselhos.membroComAnexos"), fa.conselhos.membroComAnexos,
            fb.conselhos.membroComAnexos);
    c.conferido(QStringLiteral("familias.conselhos"), fa.conselhos, fb.conselhos, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.patrimonio.bensIncorporadosNoMes"), fa.patrimonio.bensIncorporadosNoMes,
            fb.patrimonio.bensIncorporadosNoMes);
    c.campo(QStringLiteral("familias.patrimonio.posicaoInicialEmJaneiro"), fa.patrimonio.posicaoInicialEmJaneiro,
            fb.patrimonio.posicaoInicialEmJaneiro);
    c.campo(QStringLiteral("familias.patrimonio.movimentacaoPelaDataDoMovimento"),
            fa.patrimonio.movimentacaoPelaDataDoMovimento, fb.patrimonio.movimentacaoPelaDataDoMovimento);
    c.campo(QStringLiteral("familias.patrimonio.movimentacaoComConta1232106"),
            fa.patrimonio.movimentacaoComConta1232106, fb.patrimonio.movimentacaoComConta1232106);
    c.conferido(QStringLiteral("familias.patrimonio"), fa.patrimonio, fb.patrimonio, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.licitacao.processoComLei14133"), fa.licitacao.processoComLei14133,
            fb.licitacao.processoComLei14133);
    c.campo(QStringLiteral("familias.licitacao.criterioTecnicaModalidades10e29"),
            fa.licitacao.criterioTecnicaModalidades10e29, fb.licitacao.criterioTecnicaModalidades10e29);
    c.campo(QStringLiteral("familias.licitacao.aberturaExigeEstudoTecnico"), fa.licitacao.aberturaExigeEstudoTecnico,
            fb.licitacao.aberturaExigeEstudoTecnico);
    c.campo(QStringLiteral("familias.licitacao.aberturaSemItensPorLote"), fa.licitacao.aberturaSemItensPorLote,
            fb.licitacao.aberturaSemItensPorLote);
    c.campo(QStringLiteral("familias.licitacao.aberturaComValorCustoCopia"), fa.licitacao.aberturaComValorCustoCopia,
            fb.licitacao.aberturaComValorCustoCopia);
    c.campo(QStringLiteral("familias.licitacao.documentosObrigatorios"), fa.licitacao.documentosObrigatorios,
            fb.licitacao.documentosObrigatorios);
    c.campo(QStringLiteral("familias.licitacao.tamanhoMinimoObjetoPlanejamento"),
            fa.licitacao.tamanhoMinimoObjetoPlanejamento, fb.licitacao.tamanhoMinimoObjetoPlanejamento);
    c.campo(QStringLiteral("familias.licitacao.numeroPlanoNoveDigitos"), fa.licitacao.numeroPlanoNoveDigitos,
            fb.licitacao.numeroPlanoNoveDigitos);
    c.campo(QStringLiteral("familias.licitacao.documentoPlanoComContratacaoViavel"),
            fa.licitacao.documentoPlanoComContratacaoViavel, fb.licitacao.documentoPlanoComContratacaoViavel);
    c.campo(QStringLiteral("familias.licitacao.camposProcesso"), fa.licitacao.camposProcesso, fb.licitacao.camposProcesso);
    c.campo(QStringLiteral("familias.licitacao.modalidadesPlanejadas"), fa.licitacao.modalidadesPlanejadas,
            fb.licitacao.modalidadesPlanejadas);
    c.campo(QStringLiteral("familias.licitacao.aberturaComMotivo"), fa.licitacao.aberturaComMotivo,
            fb.licitacao.aberturaComMotivo);
    c.campo(QStringLiteral("familias.licitacao.aberturaPrazoSalvoDispensa"), fa.licitacao.aberturaPrazoSalvoDispensa,
            fb.licitacao.aberturaPrazoSalvoDispensa);
    c.campo(QStringLiteral("familias.licitacao.anexosPeloAnoDaRodada"), fa.licitacao.anexosPeloAnoDaRodada,
            fb.licitacao.anexosPeloAnoDaRodada);
    c.campo(QStringLiteral("familias.licitacao.modalidadesItem.tipo"), fa.licitacao.modalidadesItem.tipo,
            fb.licitacao.modalidadesItem.tipo);
    c.campo(QStringLiteral("familias.licitacao.modalidadesItem.elemento"), fa.licitacao.modalidadesItem.elemento,
            fb.licitacao.modalidadesItem.elemento);
    c.campo(QStringLiteral("familias.licitacao.modalidadesItem.unidade"), fa.licitacao.modalidadesItem.unidade,
            fb.licitacao.modalidadesItem.unidade);
    c.campo(QStringLiteral("familias.licitacao.modalidadesOrgaoGerenciador"), fa.licitacao.modalidadesOrgaoGerenciador,
            fb.licitacao.modalidadesOrgaoGerenciador);
    c.campo(QStringLiteral("familias.licitacao.participacaoPelaCarona"), fa.licitacao.participacaoPelaCarona,
            fb.licitacao.participacaoPelaCarona);
    c.campo(QStringLiteral("familias.licitacao.dotacaoProjetoAtividadeTce"), fa.licitacao.dotacaoProjetoAtividadeTce,
            fb.licitacao.dotacaoProjetoAtividadeTce);
    c.campo(QStringLiteral("familias.licitacao.dotacaoDetalhePeloCadastro"), fa.licitacao.dotacaoDetalhePeloCadastro,
            fb.licitacao.dotacaoDetalhePeloCadastro);
    c.campo(QStringLiteral("familias.licitacao.totalHomologadoDaChamadaPublica"),
            fa.licitacao.totalHomologadoDaChamadaPublica, fb.licitacao.totalHomologadoDaChamadaPublica);
    c.campo(QStringLiteral("familias.licitacao.camposItemSituacao"), fa.licitacao.camposItemSituacao,
            fb.licitacao.camposItemSituacao);
    c.campo(QStringLiteral("familias.licitacao.itemSituacaoComAceitos"), fa.licitacao.itemSituacaoComAceitos,
            fb.licitacao.itemSituacaoComAceitos);
    c.campo(QStringLiteral("familias.licitacao.itemSituacaoComIndecisos"), fa.licitacao.itemSituacaoComIndecisos,
            fb.licitacao.itemSituacaoComIndecisos);
    c.campo(QStringLiteral("familias.licitacao.ataDosFornecedores"), fa.licitacao.ataDosFornecedores,
            fb.licitacao.ataDosFornecedores);
    c.campo(QStringLiteral("familias.licitacao.participanteAtaPeloCliente"), fa.licitacao.participanteAtaPeloCliente,
            fb.licitacao.participanteAtaPeloCliente);
    c.campo(QStringLiteral("familias.licitacao.loteSemItensContaUm"), fa.licitacao.loteSemItensContaUm,
            fb.licitacao.loteSemItensContaUm);
    c.campo(QStringLiteral("familias.licitacao.membrosComissaoPelaChaveSubstituta"),
            fa.licitacao.membrosComissaoPelaChaveSubstituta, fb.licitacao.membrosComissaoPelaChaveSubstituta);
    c.campo(QStringLiteral("familias.licitacao.validadeRegistroDoisDigitos"), fa.licitacao.validadeRegistroDoisDigitos,
            fb.licitacao.validadeRegistroDoisDigitos);
    c.campo(QStringLiteral("familias.licitacao.validadeRegistroPeloPrazo"), fa.licitacao.validadeRegistroPeloPrazo,
            fb.licitacao.validadeRegistroPeloPrazo);
    c.campo(QStringLiteral("familias.licitacao.membroComissaoSoPortariaDoExercicio"),
            fa.licitacao.membroComissaoSoPortariaDoExercicio, fb.licitacao.membroComissaoSoPortariaDoExercicio);
    c.campo(QStringLiteral("familias.licitacao.certidaoParticipanteSemArquivo"),
            fa.licitacao.certidaoParticipanteSemArquivo, fb.licitacao.certidaoParticipanteSemArquivo);
    c.conferido(QStringLiteral("familias.licitacao"), fa.licitacao, fb.licitacao, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.dividas.tituloTabelaInscricaoNaoTributCortado"),
            fa.dividas.tituloTabelaInscricaoNaoTributCortado, fb.dividas.tituloTabelaInscricaoNaoTributCortado);
    c.campo(QStringLiteral("familias.dividas.somenteTabelasModulo"), fa.dividas.somenteTabelasModulo,
            fb.dividas.somenteTabelasModulo);
    c.campo(QStringLiteral("familias.dividas.saldoSoNaCargaInicial"), fa.dividas.saldoSoNaCargaInicial,
            fb.dividas.saldoSoNaCargaInicial);
    c.campo(QStringLiteral("familias.dividas.movimentoComJurosEncargos"), fa.dividas.movimentoComJurosEncargos,
            fb.dividas.movimentoComJurosEncargos);
    c.conferido(QStringLiteral("familias.dividas"), fa.dividas, fb.dividas, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.anexosLdo.metasDaLinhaUm"), fa.anexosLdo.metasDaLinhaUm, fb.anexosLdo.metasDaLinhaUm);
    c.campo(QStringLiteral("familias.anexosLdo.lei"), fa.anexosLdo.lei, fb.anexosLdo.lei);
    c.campo(QStringLiteral("familias.anexosLdo.limiteLeiMetaFiscal"), fa.anexosLdo.limiteLeiMetaFiscal,
            fb.anexosLdo.limiteLeiMetaFiscal);
    c.campo(QStringLiteral("familias.anexosLdo.fonteRenuncia"), fa.anexosLdo.fonteRenuncia, fb.anexosLdo.fonteRenuncia);
    c.campo(QStringLiteral("familias.anexosLdo.compensacaoNaLinhaDaLei"), fa.anexosLdo.compensacaoNaLinhaDaLei,
            fb.anexosLdo.compensacaoNaLinhaDaLei);
    c.conferido(QStringLiteral("familias.anexosLdo"), fa.anexosLdo, fb.anexosLdo, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.ldo.ldoZeroParametro"), fa.ldo.ldoZeroParametro, fb.ldo.ldoZeroParametro);
    c.campo(QStringLiteral("familias.ldo.testeZeroEmTodaCarga"), fa.ldo.testeZeroEmTodaCarga, fb.ldo.testeZeroEmTodaCarga);
    c.campo(QStringLiteral("familias.ldo.janeiroComoNovo"), fa.ldo.janeiroComoNovo, fb.ldo.janeiroComoNovo);
    c.campo(QStringLiteral("familias.ldo.valoresNaCargaMensal"), fa.ldo.valoresNaCargaMensal, fb.ldo.valoresNaCargaMensal);
    c.conferido(QStringLiteral("familias.ldo"), fa.ldo, fb.ldo, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.planoEstrategico.colunaMetaAcompanhamento"),
            fa.planoEstrategico.colunaMetaAcompanhamento, fb.planoEstrategico.colunaMetaAcompanhamento);
    c.campo(QStringLiteral("familias.planoEstrategico.acompanhamentoDeTodaLinha"),
            fa.planoEstrategico.acompanhamentoDeTodaLinha, fb.planoEstrategico.acompanhamentoDeTodaLinha);
    c.campo(QStringLiteral("familias.planoEstrategico.relatorioObjetivoPelaPosicao"),
            fa.planoEstrategico.relatorioObjetivoPelaPosicao, fb.planoEstrategico.relatorioObjetivoPelaPosicao);
    c.campo(QStringLiteral("familias.planoEstrategico.relatorioSemNomeAvisado"),
            fa.planoEstrategico.relatorioSemNomeAvisado, fb.planoEstrategico.relatorioSemNomeAvisado);
    c.campo(QStringLiteral("familias.planoEstrategico.avisoMetaAcompanhamentoZero"),
            fa.planoEstrategico.avisoMetaAcompanhamentoZero, fb.planoEstrategico.avisoMetaAcompanhamentoZero);
    c.campo(QStringLiteral("familias.planoEstrategico.indicadorAcompanhamentoDoExercicio"),
            fa.planoEstrategico.indicadorAcompanhamentoDoExercicio, fb.planoEstrategico.indicadorAcompanhamentoDoExercicio);
    c.campo(QStringLiteral("familias.planoEstrategico.iniciativasDoProgramaIncluido"),
            fa.planoEstrategico.iniciativasDoProgramaIncluido, fb.planoEstrategico.iniciativasDoProgramaIncluido);
    c.campo(QStringLiteral("familias.planoEstrategico.metasPelaLeiDaMeta"), fa.planoEstrategico.metasPelaLeiDaMeta,
            fb.planoEstrategico.metasPelaLeiDaMeta);
    c.conferido(QStringLiteral("familias.planoEstrategico"), fa.planoEstrategico, fb.planoEstrategico, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.orcamento.tipoAlteracaoSoDoTipoMs"), fa.orcamento.tipoAlteracaoSoDoTipoMs,
            fb.orcamento.tipoAlteracaoSoDoTipoMs);
    c.campo(QStringLiteral("familias.orcamento.decretoAlteracaoLoa"), fa.orcamento.decretoAlteracaoLoa,
            fb.orcamento.decretoAlteracaoLoa);
    c.campo(QStringLiteral("familias.orcamento.estimativaNomeDaRodada"), fa.orcamento.estimativaNomeDaRodada,
            fb.orcamento.estimativaNomeDaRodada);
    c.campo(QStringLiteral("familias.orcamento.estimativaPdfPeloUsuario"), fa.orcamento.estimativaPdfPeloUsuario,
            fb.orcamento.estimativaPdfPeloUsuario);
    c.campo(QStringLiteral("familias.orcamento.dotacaoComValorZero"), fa.orcamento.dotacaoComValorZero,
            fb.orcamento.dotacaoComValorZero);
    c.campo(QStringLiteral("familias.orcamento.transposicaoNaLeiOrcamento"), fa.orcamento.transposicaoNaLeiOrcamento,
            fb.orcamento.transposicaoNaLeiOrcamento);
    c.campo(QStringLiteral("familias.orcamento.previsaoSemNivelOnze"), fa.orcamento.previsaoSemNivelOnze,
            fb.orcamento.previsaoSemNivelOnze);
    c.campo(QStringLiteral("familias.orcamento.metaNegativaAbsoluta"), fa.orcamento.metaNegativaAbsoluta,
            fb.orcamento.metaNegativaAbsoluta);
    c.campo(QStringLiteral("familias.orcamento.metaAvisoSemValor"), fa.orcamento.metaAvisoSemValor,
            fb.orcamento.metaAvisoSemValor);
    c.campo(QStringLiteral("familias.orcamento.metaDeducaoSoPorFichaDeduz"), fa.orcamento.metaDeducaoSoPorFichaDeduz,
            fb.orcamento.metaDeducaoSoPorFichaDeduz);
    c.campo(QStringLiteral("familias.orcamento.metaDestinacaoDaDeducao"), fa.orcamento.metaDestinacaoDaDeducao,
            fb.orcamento.metaDestinacaoDaDeducao);
    c.campo(QStringLiteral("familias.orcamento.metaDeducoesEmDuasConsultas"), fa.orcamento.metaDeducoesEmDuasConsultas,
            fb.orcamento.metaDeducoesEmDuasConsultas);
    c.campo(QStringLiteral("familias.orcamento.categoriasDoOrcamento"), fa.orcamento.categoriasDoOrcamento,
            fb.orcamento.categoriasDoOrcamento);
    c.campo(QStringLiteral("familias.orcamento.dotacaoResumoComDesdobro"), fa.orcamento.dotacaoResumoComDesdobro,
            fb.orcamento.dotacaoResumoComDesdobro);
    c.campo(QStringLiteral("familias.orcamento.naturezasLeiAlteracao"), fa.orcamento.naturezasLeiAlteracao,
            fb.orcamento.naturezasLeiAlteracao);
    c.campo(QStringLiteral("familias.orcamento.alteracaoModalidadeSoCreditos"),
            fa.orcamento.alteracaoModalidadeSoCreditos, fb.orcamento.alteracaoModalidadeSoCreditos);
    c.campo(QStringLiteral("familias.orcamento.cronogramaFonteAposValor"), fa.orcamento.cronogramaFonteAposValor,
            fb.orcamento.cronogramaFonteAposValor);
    c.campo(QStringLiteral("familias.orcamento.alteracaoSemTipoEnviada"), fa.orcamento.alteracaoSemTipoEnviada,
            fb.orcamento.alteracaoSemTipoEnviada);
    c.campo(QStringLiteral("familias.orcamento.metaBimestreZeroEnviado"), fa.orcamento.metaBimestreZeroEnviado,
            fb.orcamento.metaBimestreZeroEnviado);
    c.campo(QStringLiteral("familias.orcamento.previsaoRedacaoCurta"), fa.orcamento.previsaoRedacaoCurta,
            fb.orcamento.previsaoRedacaoCurta);
    c.conferido(QStringLiteral("familias.orcamento"), fa.orcamento, fb.orcamento, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.contabil.sequencialReiniciaAposLancamentoZero"),
            fa.contabil.sequencialReiniciaAposLancamentoZero, fb.contabil.sequencialReiniciaAposLancamentoZero);
    c.campo(QStringLiteral("familias.contabil.numeracaoLancamentos"), fa.contabil.numeracaoLancamentos,
            fb.contabil.numeracaoLancamentos);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.tiposAlteracao"), fa.contabil.contaCorrente.tiposAlteracao,
            fb.contabil.contaCorrente.tiposAlteracao);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.tag83TipoDaLinhaPrimeiro"),
            fa.contabil.contaCorrente.tag83TipoDaLinhaPrimeiro, fb.contabil.contaCorrente.tag83TipoDaLinhaPrimeiro);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.tag70TipoDoDecretoELeiDaLoa"),
            fa.contabil.contaCorrente.tag70TipoDoDecretoELeiDaLoa, fb.contabil.contaCorrente.tag70TipoDoDecretoELeiDaLoa);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.bemMovelSemGrupoUsaNumRp"),
            fa.contabil.contaCorrente.bemMovelSemGrupoUsaNumRp, fb.contabil.contaCorrente.bemMovelSemGrupoUsaNumRp);
    c.campo(QStringLiteral("familias.contabil.eventosEncerramento"), fa.contabil.eventosEncerramento,
            fb.contabil.eventosEncerramento);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.atalhosDaCarga"),
            fa.contabil.contaCorrente.atalhosDaCarga, fb.contabil.contaCorrente.atalhosDaCarga);
    c.campo(QStringLiteral("familias.contabil.inicialComAberturaClasse2"), fa.contabil.inicialComAberturaClasse2,
            fb.contabil.inicialComAberturaClasse2);
    c.campo(QStringLiteral("familias.contabil.encerramentoComContas62213"), fa.contabil.encerramentoComContas62213,
            fb.contabil.encerramentoComContas62213);
    c.campo(QStringLiteral("familias.contabil.remanejamentosPorMes"), fa.contabil.remanejamentosPorMes,
            fb.contabil.remanejamentosPorMes);
    c.campo(QStringLiteral("familias.contabil.eventosEncerramentoEmLancamentoProprio"),
            fa.contabil.eventosEncerramentoEmLancamentoProprio, fb.contabil.eventosEncerramentoEmLancamentoProprio);
    c.campo(QStringLiteral("familias.contabil.unirSaldosControleInicial"), fa.contabil.unirSaldosControleInicial,
            fb.contabil.unirSaldosControleInicial);
    c.campo(QStringLiteral("familias.contabil.anoDocDividaAtiva"), fa.contabil.anoDocDividaAtiva,
            fb.contabil.anoDocDividaAtiva);
    c.campo(QStringLiteral("familias.contabil.tipoContratoDoCadastro"), fa.contabil.tipoContratoDoCadastro,
            fb.contabil.tipoContratoDoCadastro);
    c.campo(QStringLiteral("familias.contabil.cargasRenumeradas"), fa.contabil.cargasRenumeradas,
            fb.contabil.cargasRenumeradas);
    c.campo(QStringLiteral("familias.contabil.movimentoPrimeiraLinhaPorChave"),
            fa.contabil.movimentoPrimeiraLinhaPorChave, fb.contabil.movimentoPrimeiraLinhaPorChave);
    c.campo(QStringLiteral("familias.contabil.movimentoFiltraElenco"), fa.contabil.movimentoFiltraElenco,
            fb.contabil.movimentoFiltraElenco);
    c.campo(QStringLiteral("familias.contabil.tipoEncerramentoExigido"), fa.contabil.tipoEncerramentoExigido,
            fb.contabil.tipoEncerramentoExigido);
    c.campo(QStringLiteral("familias.contabil.entidadeZeroTodasNoMovimentoESaldo"),
            fa.contabil.entidadeZeroTodasNoMovimentoESaldo, fb.contabil.entidadeZeroTodasNoMovimentoESaldo);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.ultimaTagComRegra"),
            fa.contabil.contaCorrente.ultimaTagComRegra, fb.contabil.contaCorrente.ultimaTagComRegra);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.movimentoIe1Tipo102"),
            fa.contabil.contaCorrente.movimentoIe1Tipo102, fb.contabil.contaCorrente.movimentoIe1Tipo102);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.localEmpenho"), fa.contabil.contaCorrente.localEmpenho,
            fb.contabil.contaCorrente.localEmpenho);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.receitaSemOrigemEmBranco"),
            fa.contabil.contaCorrente.receitaSemOrigemEmBranco, fb.contabil.contaCorrente.receitaSemOrigemEmBranco);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.tag44ConsultaOrigemReceita"),
            fa.contabil.contaCorrente.tag44ConsultaOrigemReceita, fb.contabil.contaCorrente.tag44ConsultaOrigemReceita);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.tag16VerificaContrato"),
            fa.contabil.contaCorrente.tag16VerificaContrato, fb.contabil.contaCorrente.tag16VerificaContrato);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.mdeAspsPelaFonte"),
            fa.contabil.contaCorrente.mdeAspsPelaFonte, fb.contabil.contaCorrente.mdeAspsPelaFonte);
    c.campo(QStringLiteral("familias.contabil.verificaSaldoProgramas511e611"),
            fa.contabil.verificaSaldoProgramas511e611, fb.contabil.verificaSaldoProgramas511e611);
    c.campo(QStringLiteral("familias.contabil.verificaFonteReceitaMdeAsps"), fa.contabil.verificaFonteReceitaMdeAsps,
            fb.contabil.verificaFonteReceitaMdeAsps);
    c.campo(QStringLiteral("familias.contabil.movimentoCamposCaixaMista"), fa.contabil.movimentoCamposCaixaMista,
            fb.contabil.movimentoCamposCaixaMista);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.mdeAspsOutroAnoSemTipoZero"),
            fa.contabil.contaCorrente.mdeAspsOutroAnoSemTipoZero, fb.contabil.contaCorrente.mdeAspsOutroAnoSemTipoZero);
    c.campo(QStringLiteral("familias.contabil.contaCorrente.tags3040AtoSoDaAlteracao"),
            fa.contabil.contaCorrente.tags3040AtoSoDaAlteracao, fb.contabil.contaCorrente.tags3040AtoSoDaAlteracao);
    c.conferido(QStringLiteral("familias.contabil"), fa.contabil, fb.contabil, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.bancos.contasAbertasNoMesEmTodaCarga"), fa.bancos.contasAbertasNoMesEmTodaCarga,
            fb.bancos.contasAbertasNoMesEmTodaCarga);
    c.campo(QStringLiteral("familias.bancos.nomeConciliacaoSoComPdf"), fa.bancos.nomeConciliacaoSoComPdf,
            fb.bancos.nomeConciliacaoSoComPdf);
    c.campo(QStringLiteral("familias.bancos.contaComNaturezaRecurso"), fa.bancos.contaComNaturezaRecurso,
            fb.bancos.contaComNaturezaRecurso);
    c.campo(QStringLiteral("familias.bancos.conciliacaoSemDocumentos"), fa.bancos.conciliacaoSemDocumentos,
            fb.bancos.conciliacaoSemDocumentos);
    c.campo(QStringLiteral("familias.bancos.conciliacaoConfereSaldos"), fa.bancos.conciliacaoConfereSaldos,
            fb.bancos.conciliacaoConfereSaldos);
    c.campo(QStringLiteral("familias.bancos.conciliacaoCreditoNegativoComoOcorrencia2"),
            fa.bancos.conciliacaoCreditoNegativoComoOcorrencia2, fb.bancos.conciliacaoCreditoNegativoComoOcorrencia2);
    c.campo(QStringLiteral("familias.bancos.inatDocumentoSoNomePadrao"), fa.bancos.inatDocumentoSoNomePadrao,
            fb.bancos.inatDocumentoSoNomePadrao);
    c.conferido(QStringLiteral("familias.bancos"), fa.bancos, fb.bancos, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.previdencia.aporteInicialExerciciosAnteriores"),
            fa.previdencia.aporteInicialExerciciosAnteriores, fb.previdencia.aporteInicialExerciciosAnteriores);
    c.campo(QStringLiteral("familias.previdencia.complementoDaPrimeiraLinha"), fa.previdencia.complementoDaPrimeiraLinha,
            fb.previdencia.complementoDaPrimeiraLinha);
    c.campo(QStringLiteral("familias.previdencia.avisoCodigoTcePorRegistro"), fa.previdencia.avisoCodigoTcePorRegistro,
            fb.previdencia.avisoCodigoTcePorRegistro);
    c.campo(QStringLiteral("familias.previdencia.despesasSemAnexo"), fa.previdencia.despesasSemAnexo,
            fb.previdencia.despesasSemAnexo);
    c.campo(QStringLiteral("familias.previdencia.devidoSemMesContabilizacao"),
            fa.previdencia.devidoSemMesContabilizacao, fb.previdencia.devidoSemMesContabilizacao);
    c.campo(QStringLiteral("familias.previdencia.mesAtualizacaoComoContribuicao"),
            fa.previdencia.mesAtualizacaoComoContribuicao, fb.previdencia.mesAtualizacaoComoContribuicao);
    c.campo(QStringLiteral("familias.previdencia.justificativaSoComplementar"),
            fa.previdencia.justificativaSoComplementar, fb.previdencia.justificativaSoComplementar);
    c.campo(QStringLiteral("familias.previdencia.entidadeZeroTodas"), fa.previdencia.entidadeZeroTodas,
            fb.previdencia.entidadeZeroTodas);
    c.campo(QStringLiteral("familias.previdencia.devidoSemComplemento"), fa.previdencia.devidoSemComplemento,
            fb.previdencia.devidoSemComplemento);
    c.campo(QStringLiteral("familias.previdencia.anulacaoNoProprioDevido"), fa.previdencia.anulacaoNoProprioDevido,
            fb.previdencia.anulacaoNoProprioDevido);
    c.campo(QStringLiteral("familias.previdencia.pagoPorMesPagamento"), fa.previdencia.pagoPorMesPagamento,
            fb.previdencia.pagoPorMesPagamento);
    c.campo(QStringLiteral("familias.previdencia.despesasSoValor"), fa.previdencia.despesasSoValor,
            fb.previdencia.despesasSoValor);
    c.campo(QStringLiteral("familias.previdencia.anulacaoParcelamentoSemValor"),
            fa.previdencia.anulacaoParcelamentoSemValor, fb.previdencia.anulacaoParcelamentoSemValor);
    c.campo(QStringLiteral("familias.previdencia.anulacaoParcelamentoDaEntidade"),
            fa.previdencia.anulacaoParcelamentoDaEntidade, fb.previdencia.anulacaoParcelamentoDaEntidade);
    c.campo(QStringLiteral("familias.previdencia.rentabilidadeDeTodasNaEntidadeZero"),
            fa.previdencia.rentabilidadeDeTodasNaEntidadeZero, fb.previdencia.rentabilidadeDeTodasNaEntidadeZero);
    c.campo(QStringLiteral("familias.previdencia.documentosTituloPeloMesDoTitulo"),
            fa.previdencia.documentosTituloPeloMesDoTitulo, fb.previdencia.documentosTituloPeloMesDoTitulo);
    c.campo(QStringLiteral("familias.previdencia.movimentacaoTituloPeloMesDoTitulo"),
            fa.previdencia.movimentacaoTituloPeloMesDoTitulo, fb.previdencia.movimentacaoTituloPeloMesDoTitulo);
    c.conferido(QStringLiteral("familias.previdencia"), fa.previdencia, fb.previdencia, antes);
    antes = c.diferencas.size();
    c.campo(QStringLiteral("familias.atos.pdfDecretoMensal"), fa.atos.pdfDecretoMensal, fb.atos.pdfDecretoMensal);
    c.campo(QStringLiteral("familias.atos.publicacaoLocalZero"), fa.atos.publicacaoLocalZero,
            fb.atos.publicacaoLocalZero);
    c.campo(QStringLiteral("familias.atos.decretoModalidadeSoCreditos"), fa.atos.decretoModalidadeSoCreditos,
            fb.atos.decretoModalidadeSoCreditos);
    c.campo(QStringLiteral("familias.atos.documentoDiversoNaCargaInicial"), fa.atos.documentoDiversoNaCargaInicial,
            fb.atos.documentoDiversoNaCargaInicial);
    c.campo(QStringLiteral("familias.atos.documentoDecretoLegislativoDoExercicio"),
            fa.atos.documentoDecretoLegislativoDoExercicio, fb.atos.documentoDecretoLegislativoDoExercicio);
    c.conferido(QStringLiteral("familias.atos"), fa.atos, fb.atos, antes);

    c.porTipo(QStringLiteral("arquivosOferecidos"), a.arquivosOferecidos, b.arquivosOferecidos);
    c.campo(QStringLiteral("naoEscritos"), a.naoEscritos, b.naoEscritos);
    c.campo(QStringLiteral("escritoresProprios"), a.escritoresProprios.keys(), b.escritoresProprios.keys());
    return c.diferencas;
}
