#pragma once
// What the contracts-load files of one layout year do differently, chosen when
// the family is registered; the defaults are the newest layout's.
#include "app/packet/datapacket.h"

#include <QList>

// What the layouts differ in.
struct TParametrosContratos
{
    // The CONTRATO fields in file order; empty gives the current layout. The older
    // LayoutContratoComResponsavelJuridico names the legal-opinion author and his bar
    // number (and carries the empty competition fields) after the due date.
    QList<PacketField> layoutContrato;
    // An agreement without publication date is refused like one published before
    // its signing (CONVENIO.0002).
    bool publicacaoConvenioObrigatoria = false;
    // An agreement PDF the file service did not give leaves CONV_NomeArqPDF empty.
    bool semNomeDoAnexoQueFalhou = false;
    // The layout also has the contractors' and participants' certificates and the
    // agreements' rendering of accounts (CONTRATADO_CERTIDAO,
    // PARTICIPANTE_CONVENIO_CERTIDAO, PRESTACAO_ZIDUZE_CONVENIO).
    bool certidoesEPrestacaoConvenio = false;
    // CONTRATO_EMPENHO also lists the contracts' estimated commitments (DESPES.TPEM
    // 'ES') beside the ordinary and global ones ('OR', 'GL').
    bool empenhosEstimativosNoContrato = true;
    // CONTRATADO names the contract's supplier (CONTRATOS.CODIF) for the contract
    // and its amendments; off, the parties of the contract or of the amendment
    // (CONTRATOS_DESFOR, the amendment's CODIF) come first.
    bool contratadoDoFornecedorDoContrato = false;
    // An agreement's law text without its number part ("-2021") is refused like
    // one without year (CONVENIO.0001, with the number's wording).
    bool leiConvenioSemNumeroRecusada = false;
    // PUBLICACAO_CONVENIO names no vehicle ("NÃO CONSTA"); off, the vehicle the
    // agreement keeps (NOMEVEICPUB), "NÃO CONSTA" without one.
    bool publicacaoConvenioSemVeiculo = false;
    // CONTRATO_FISCAL lists the contracts signed in the month with their inspection
    // reports (model court code 8) of any date, each with its responsible persons
    // whatever their kind, period type 1 and the signing date, and a report named
    // without its counter row takes the contract's number alone; off, the inspectors'
    // (TIPO 'F') appointments and ends in the month, of the reports dated in it, a
    // report of an earlier year's contract named by that year.
    bool fiscalDoContratoAssinado = false;
    // PUBLICACAO_CONTRATO reads each publication document of the month once, with the
    // amendment of its term when there is one, the vehicle the contract's own
    // (CONTRATOS.VEICPUB), and a document named without its counter row takes the
    // contract's number; off, the contract's and the amendments' publications apart,
    // their vehicles from CONTRATOS_PUBLICACOES, an amendment's document named by its term.
    bool publicacaoContratoPeloVeiculoDoContrato = false;
    // CONTRATO: an opinion author who is not the bid's (TIPOOAB other than "O") goes with
    // the digits of the contract's RESPON_DOC as his number; off, without a number.
    bool responsavelJuridicoComDocumento = true;
    // CONTRATO.00005 for a contract or amendment without its RTF and PDF names; off,
    // no such warning.
    bool contratoSemArquivosAchado = true;
    // CONTRATO leaves out the month's amendments of a contract annulled in another month
    // (CONTRATOS.DTANULA set and not in the run's month); off, whatever the annulment.
    bool aditivoDeContratoAnuladoFora = false;
    // CONTRATO names the opinion author registered under the contract's CPFLEG as it is
    // stored (DESFOR.INSMF equal to it, "123.456.789-09" to "123.456.789-09"), and without
    // one the contract's RESPON, whatever a supplier of its digits; off, by its digits.
    bool responsavelPeloCpfComoGravado = false;
    // PUBLICACAO_CONTRATO without a counter row names a document by its own number: the
    // contract's number (characters 1 to 4 of its code) for the contract's publication,
    // the amendment's term (its characters 1 to 5) for an amendment's, each left-filled
    // to five; off, by the contract's year and number, and by the contract and the term.
    bool publicacaoPeloNumeroDoDocumento = false;
    // CONTRATO_DOTACAO lists the allocations of the month's amendments also for a contract
    // annulled (CONTRATOS.TIPOANU set); off, only for the contracts not annulled.
    bool dotacaoDeAditivoDeContratoAnulado = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("layoutContrato", &TParametrosContratos::layoutContrato);
        v("publicacaoConvenioObrigatoria", &TParametrosContratos::publicacaoConvenioObrigatoria);
        v("semNomeDoAnexoQueFalhou", &TParametrosContratos::semNomeDoAnexoQueFalhou);
        v("certidoesEPrestacaoConvenio", &TParametrosContratos::certidoesEPrestacaoConvenio);
        v("empenhosEstimativosNoContrato", &TParametrosContratos::empenhosEstimativosNoContrato);
        v("contratadoDoFornecedorDoContrato", &TParametrosContratos::contratadoDoFornecedorDoContrato);
        v("leiConvenioSemNumeroRecusada", &TParametrosContratos::leiConvenioSemNumeroRecusada);
        v("publicacaoConvenioSemVeiculo", &TParametrosContratos::publicacaoConvenioSemVeiculo);
        v("fiscalDoContratoAssinado", &TParametrosContratos::fiscalDoContratoAssinado);
        v("publicacaoContratoPeloVeiculoDoContrato", &TParametrosContratos::publicacaoContratoPeloVeiculoDoContrato);
        v("responsavelJuridicoComDocumento", &TParametrosContratos::responsavelJuridicoComDocumento);
        v("contratoSemArquivosAchado", &TParametrosContratos::contratoSemArquivosAchado);
        v("aditivoDeContratoAnuladoFora", &TParametrosContratos::aditivoDeContratoAnuladoFora);
        v("responsavelPeloCpfComoGravado", &TParametrosContratos::responsavelPeloCpfComoGravado);
        v("publicacaoPeloNumeroDoDocumento", &TParametrosContratos::publicacaoPeloNumeroDoDocumento);
        v("dotacaoDeAditivoDeContratoAnulado", &TParametrosContratos::dotacaoDeAditivoDeContratoAnulado);
    }

    bool operator==(const TParametrosContratos&) const = default;
};
