/*
 * Keeps the options in two hash tables, one for text values and one for flags, and checks field
 * names against fixed lists before reading or writing. A name passes through one of two private
 * key functions, which turn it into upper case and raise when it is not listed. The lists are
 * static and shared by all records, while the values belong to each record. An entry that is
 * absent from a table means that the field was never set or has been cleared, so no separate
 * marker for null is kept.
 */
#pragma once
// The option record of a generation run: one record with the load type, entity,
// output folder, reference date, the "S"/"N" options, the bid situations and one
// selection flag per file offered for each load type. The generation form fills
// it; the generator module receives a copy.
//
// Kept header-only in the framework, which unpacks it (contextorodada.h); the front end
// above it fills it.
#include "generation/framework/errogeracao.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Rule of the class: keys enter m_textos and m_flags only through chaveTexto and chaveFlag, so
// both tables hold nothing but known names in upper case. Code that inserted a name directly would
// store a value the accessors cannot find. Copying a record copies both tables by value, so a
// later change to one record does not show in the other.
class TOpcoesGeracao
{
public:
    // One entry of the text field list: the name as it is written in the definition and the
    // longest value accepted for it.
    struct CampoTexto
    {
        // Points at a string literal, which lives as long as the program. It is converted with
        // fromLatin1, so the name must stay within Latin-1.
        const char* nome;
        // Compared with QString::size(), so it counts UTF-16 units and not the bytes of an encoded
        // text.
        int tamanho;
    };

    // Text fields in definition order, with their maximum sizes.
    static const std::array<CampoTexto, 19>& CamposTexto()
    {
        // Built on the first call and kept for the rest of the program, so the returned reference
        // stays valid. When a field is added, the 19 must be raised both here and in the return
        // type: too many entries do not compile, but too few would compile and leave a last entry
        // with a null name and size 0. The lookup table is derived from this array, so a new field
        // needs no other registration.
        static const std::array<CampoTexto, 19> campos = {{
            {"TIPOARQ", 50},
            {"ENTIDADE", 5},
            {"PATHXML", 200},
            {"DIA", 2},
            {"MES", 2},
            {"ANO", 4},
            {"DTEMP", 10},
            {"TratarEmpenhoGlobal", 1},
            {"OrcamentoPorModalidadeDeAplicacao", 1},
            {"ZeroADireitaNaUnidade", 1},
            {"ZeroAEsquerdaNaContaBancaria", 1},
            {"AutorizacaoDaLiquidacaoPorPeriodo", 1},
            {"ZeroADireitaNoProjetoAtividade", 1},
            {"NumeroAditivoDiferenciado", 1},
            {"NumeroBemMovelDiferenciado", 1},
            {"GerarSemRegistros", 1},
            {"GerarAssinatura", 1},
            {"Situacoes", 13},
            {"DtEdital", 1},
        }};
        return campos;
    }

    // The 268 selection flags, named by the load type's prefix and the file's
    // tag, in definition order.
    static const QStringList& NomesFlags()
    {
        // A name here is what makes a flag exist: SetFlag, LimparFlag and Flag raise for one that
        // is not listed. The prefix is part of the name, so Pla-LEI and Mes-LEI are two
        // independent flags, and LEI alone is none. Names are compared in upper case, so two
        // entries that differ only in letter case would fall together into one. When a file is
        // added or dropped, the counts in the group comments and above the method have to follow.
        static const QStringList nomes = {
            // Pla- (36)
            "Pla-DOCUMENTO_DIVERSO",
            "Pla-DOTACAO",
            "Pla-INICIATIVA_PROJETO_ATIVIDADE",
            "Pla-LANCAMENTO_CONTABIL_DIARIO_TCE",
            "Pla-LDO",
            "Pla-LDO_AMF_COMPENSACAO",
            "Pla-LDO_AMF_META_FISCAL",
            "Pla-LDO_AMF_RENUNCIA_REC_AUMEN_DES",
            "Pla-LDO_ARF_PASSIVO_RISCOS",
            "Pla-LEI",
            "Pla-LEI_ALTERADA",
            "Pla-LOA",
            "Pla-LOA_UG_DETALHE",
            "Pla-LRF_ESTIMATIVA_IMPACTO",
            "Pla-MOVIMENTO_CONTA_CONTABIL_ZOVEV",
            "Pla-ORGAO",
            "Pla-ORGAO_TIPO",
            "Pla-PESSOAL",
            "Pla-PLANO_ESTRAT_INDIC_ACOMPANHAM",
            "Pla-PLANO_ESTRAT_INDIC_INIC",
            "Pla-PLANO_ESTRAT_META_ACOMPANHAM",
            "Pla-PLANO_ESTRAT_OBJET_ACOMPANHAM",
            "Pla-PLANO_ESTRAT_OBJET_ORGAO",
            "Pla-PLANO_ESTRATEGICO_INDICADOR",
            "Pla-PLANO_ESTRATEGICO_INICIATIVA",
            "Pla-PLANO_ESTRATEGICO_META",
            "Pla-PLANO_ESTRATEGICO_OBJETIVO",
            "Pla-PLANO_ESTRATEGICO_PPA",
            "Pla-PPA",
            "Pla-PREVISAO_RECEITA",
            "Pla-PRODUTO_UNIDADE_MEDIDA",
            "Pla-PROGRAMA",
            "Pla-PROGRAMA_CATEGORIA_ECONOMICA",
            "Pla-PROJETO_ATIVIDADE",
            "Pla-TRANSFERENCIA_FINANCEIRA_PRVST",
            "Pla-UNIDADE_ORCAMENTARIA",
            // Ini- (23: the last two are the 2024 layout's)
            "Ini-AGENCIA",
            "Ini-CADASTRO_GERAL",
            "Ini-CONCILIACAO_BANCARIA",
            "Ini-CONTA_BANCARIA",
            "Ini-DIVIDA_PUBLICA",
            "Ini-DIVIDA_PUBLICA_SALDO",
            "Ini-DOCUMENTO_DIVERSO",
            "Ini-INSCRICAO_DIV_ATIVA_NAO_TRIBUT",
            "Ini-INSCRICAO_DIV_ATIVA_TRIBUT",
            "Ini-INSCRICAO_RESTO_PAGAR",
            "Ini-LANCAMENTO_CONTABIL_DIARIO_TCE",
            "Ini-LEI",
            "Ini-MOVIMENTO_CONTA_CONTABIL_ZOVEV",
            "Ini-RPPS_CONTRIB_PREVID_ATUAL_MULT",
            "Ini-RPPS_DESPESAS_ADMINISTRATIVAS",
            "Ini-RPPS_INVESTIMENTO_RENTABILIDAD",
            "Ini-RPPS_INVESTIMENTO_RENTABTOTAL",
            "Ini-RPPS_LIMITE_TAXA_ADMINISTRACAO",
            "Ini-RPPS_POLITICA_ANUAL_INVEST",
            "Ini-RPPS_RESERVAS_CONSTITUIDAS",
            "Ini-RPPS_RN122020_DA_FOLHAPAGAMENTO",
            "Ini-RPPS_APORTE_PERIODICO_INSCRIC",
            "Ini-RPPS_CONTRIB_PREVID_DEVIDO",
            // Mes- (99)
            "Mes-AGENCIA",
            "Mes-ALTERACAO_LDO",
            "Mes-ALTERACAO_LOA",
            "Mes-ALTERACAO_PPA",
            "Mes-ANULACAO_EMPENHO",
            "Mes-ANULACAO_ESTORNO_DESC_LIQ_PAGO",
            "Mes-ANULACAO_ESTORNO_DESC_LIQUIDAD",
            "Mes-ANULACAO_LIQUIDACAO_EMPENHO",
            "Mes-ANULACAO_PAGAMENTO_EMPENHO",
            "Mes-CADASTRO_GERAL",
            "Mes-CONCILIACAO_BANCARIA",
            "Mes-CONTA_BANCARIA",
            "Mes-CONTA_BANCARIA_INAT_DOCUMENTO",
            "Mes-CONTA_BANCARIA_INATIVA",
            "Mes-CONTA_BANCARIA_REATIVADA",
            "Mes-DECRETO",
            "Mes-DESCONTO_LIQUIDADO",
            "Mes-DESCONTO_LIQUIDADO_PAGO",
            "Mes-DESCONTO_RECIBO_PAGTO",
            "Mes-DESCONTO_RECIBO_PAGTO_EVENTUAL",
            "Mes-DIVIDA_PUBLICA",
            "Mes-DIVIDA_PUBLICA_SALDO",
            "Mes-DOCUMENTO_DIVERSO",
            "Mes-DOCUMENTO_DIVERSO_PUBLICACAO",
            "Mes-DOTACAO",
            "Mes-EMPENHO",
            "Mes-EMPENHO_OBRA_PROJETO",
            "Mes-EXECUCAO_DIV_ATIVA_NAO_TRIBUT",
            "Mes-EXECUCAO_DIV_ATIVA_TRIBUTARIA",
            "Mes-INICIATIVA_PROJETO_ATIVIDADE",
            "Mes-INSCRICAO_DIV_ATIVA_NAO_TRIBUT",
            "Mes-INSCRICAO_DIV_ATIVA_TRIBUT",
            "Mes-INSCRICAO_RESTO_PAGAR",
            "Mes-ITEM_LIQUIDACAO_EMPENHO",
            "Mes-ITEM_LIQUIDACAO_PROC_LICIT",
            "Mes-ITEM_RESTO_PAGAR_NAO_PROCESSAD",
            "Mes-LANCAMENTO_CONTABIL_DIARIO_TCE",
            "Mes-LDO",
            "Mes-LEI",
            "Mes-LEI_ALTERADA",
            "Mes-LIQUIDACAO_EMPENHO",
            "Mes-LRF_CRONOGRAMA_DESEMBOLSO",
            "Mes-LRF_ESTIMATIVA_IMPACTO",
            "Mes-LRF_META_ARRECADACAO",
            "Mes-MOVIMENTO_CONTA_CONTABIL_ZOVEV",
            "Mes-MOVIMENTO_DIVIDA_PUBLICA",
            "Mes-MOVIMENTO_RESTO_PAGAR",
            "Mes-NOTA_FISCAL",
            "Mes-ORGAO",
            "Mes-ORGAO_TIPO",
            "Mes-PAGAMENTO_EMPENHO",
            "Mes-PAGAMENTO_EMPENHO_DOCUMENTO",
            "Mes-PAGAMENTO_EMPENHO_LIQUIDACAO",
            "Mes-PLANO_ESTRAT_INDIC_ACOMPANHAM",
            "Mes-PLANO_ESTRAT_META_ACOMPANHAM",
            "Mes-PLANO_ESTRAT_OBJET_ACOMPANHAM",
            "Mes-PLANO_ESTRAT_INDIC_INIC",
            "Mes-PLANO_ESTRAT_OBJET_ORGAO",
            "Mes-PLANO_ESTRATEGICO_INDICADOR",
            "Mes-PLANO_ESTRATEGICO_INICIATIVA",
            "Mes-PLANO_ESTRATEGICO_META",
            "Mes-PLANO_ESTRATEGICO_OBJETIVO",
            "Mes-PESSOAL",
            "Mes-PPA",
            "Mes-PPA_EXECUCAO",
            "Mes-PREVIDENCIA_SEGURADO_CONTRIB",
            "Mes-PREVISAO_RECEITA",
            "Mes-PROCESSO_LICITATORIO_LIMITES",
            "Mes-PRODUTO_UNIDADE_MEDIDA",
            "Mes-PROGRAMA",
            "Mes-PROGRAMA_CATEGORIA_ECONOMICA",
            "Mes-PROJETO_ATIVIDADE",
            "Mes-RECIBO_PAGTO",
            "Mes-RECIBO_PAGTO_EVENTUAL",
            "Mes-RPPS_APORTE_PERIODICO",
            "Mes-RPPS_APORTE_PERIODICO_INSCRIC",
            "Mes-RPPS_APORTE_PERIODICO_PGTO",
            "Mes-RPPS_RESULTADO_ATUARIAL",
            "Mes-RPPS_CONTRIB_PREVID_ATUAL_MULT",
            "Mes-RPPS_CONTRIB_PREVID_DEVID_ANUL",
            "Mes-RPPS_CONTRIB_PREVID_DEVIDO",
            "Mes-RPPS_CONTRIB_PREVID_PAGO",
            "Mes-RPPS_DESPESAS_ADMINISTRATIVAS",
            "Mes-RPPS_INVESTIMENTO",
            "Mes-RPPS_INVESTIMENTO_DOCUMENTO",
            "Mes-RPPS_INVESTIMENTO_MOVIMENTACAO",
            "Mes-RPPS_INVESTIMENTO_RENTABTOTAL",
            "Mes-RPPS_PARCELAMENTO",
            "Mes-RPPS_PARCELAMENTO_ANULACAO",
            "Mes-RPPS_PARCELAMENTO_MOVIMENTACAO",
            "Mes-RPPS_POLITICA_ANUAL_INVEST",
            "Mes-RPPS_REL_AVALIACAO_INVEST",
            "Mes-RPPS_RESPONSAVEL_INVESTIMENTO",
            "Mes-RPPS_TITULOS_PUBL_CUSTODIANTE",
            "Mes-RPPS_TITULOS_PUBL_DOCUMENTO",
            "Mes-RPPS_TITULOS_PUBL_MOVIMENTACAO",
            "Mes-RPPS_TITULOS_PUBLICOS",
            "Mes-SALDO_CONTA_CONTABIL_ZOVEV",
            "Mes-UNIDADE_ORCAMENTARIA",
            // Ime- (32)
            "Ime-CADASTRO_GERAL",
            "Ime-CADASTRO_GERAL_SOCIO",
            "Ime-CANCELAMENTO_ITEM_PROC_LICIT",
            "Ime-CANCELAMENTO_PROC_LICIT_LOTE",
            "Ime-COMISSAO_PROC_LICIT",
            "Ime-CONVIDADO_PROC_LICIT",
            "Ime-ITEM_PROC_LICIT",
            "Ime-ITEM_PROC_LICIT_ADESAO",
            "Ime-ITEM_PROC_LICIT_SITUACAO",
            "Ime-MEMBRO_COMISSAO_PROC_LICIT",
            "Ime-ORGAO",
            "Ime-ORGAO_TIPO",
            "Ime-PARTICIP_ATA_REG_PRECO_ITEM",
            "Ime-PARTICIPACAO_PROC_LICIT_ITEM",
            "Ime-PARTICIPACAO_PROC_LICIT_LOTE",
            "Ime-PARTICIPANTE_PROC_LICIT",
            "Ime-PARTICIPANTE_PROC_LICIT_CERTID",
            "Ime-PROC_LICIT_ABERTURA_RETIFIC",
            "Ime-PROC_LICIT_ATA_REG_PRECO_ITEM",
            "Ime-PROC_LICIT_ATA_REGISTRO_PRECO",
            "Ime-PROC_LICIT_FORNECEDOR_COTACAO",
            "Ime-PROC_LICIT_LOTE",
            "Ime-PROC_LICIT_LOTE_ITEM_HOMOLOG",
            "Ime-PROC_LICIT_ORGAO_DEMANDANTE",
            "Ime-PROC_LICIT_PLANEJAMENTO",
            "Ime-PROC_LICIT_PLANEJAMENTO_DOCUMENTO",
            "Ime-PROC_LICIT_PLANEJAMENTO_SITUACAO",
            "Ime-PROCESSO_LICITATORIO",
            "Ime-PROCESSO_LICITATORIO_DOCUMENTO",
            "Ime-PROCESSO_LICITATORIO_DOTACAO",
            "Ime-PROCESSO_LICITATORIO_SITUACAO",
            "Ime-SUBCONTRATACAO_PROC_LICIT",
            // Ppa- (1)
            "Ppa-DOCUMENTO_DIVERSO",
            // Ldo- (1)
            "Ldo-DOCUMENTO_DIVERSO",
            // Loa- (1)
            "Loa-DOCUMENTO_DIVERSO",
            // Dec- (2)
            "Dec-DECRETO_LEGISLATIVO",
            "Dec-DOCUMENTO_DIVERSO",
            // Gov- (1)
            "Gov-DOCUMENTO_DIVERSO",
            // Con- (23)
            "Con-AGENCIA",
            "Con-BAIXA_CAUCAO_CONTRATO",
            "Con-CADASTRO_GERAL",
            "Con-CAUCAO_CONTRATO",
            "Con-CONTA_BANCARIA",
            "Con-CONTRATADO",
            "Con-CONTRATADO_CERTIDAO",
            "Con-CONTRATO",
            "Con-CONTRATO_ACOMPANHAMENTO",
            "Con-CONTRATO_APOSTILAMENTO",
            "Con-CONTRATO_DOTACAO",
            "Con-CONTRATO_EMPENHO",
            "Con-CONTRATO_FISCAL",
            "Con-CONVENIO",
            "Con-LEI",
            "Con-LEI_ALTERADA",
            "Con-PARALISACAO_RESCISAO_CONTRATO",
            "Con-PARTICIPANTE_CONVENIO",
            "Con-PARTICIPANTE_CONVENIO_CERTIDAO",
            "Con-PRESTACAO_ZIDUZE_CONVENIO",
            "Con-PUBLICACAO_CONTRATO",
            "Con-PUBLICACAO_CONVENIO",
            "Con-RESCISAO_CONVENIO",
            // Pat- (21)
            "Pat-ADIANTAMENTO",
            "Pat-ANULACAO_ESTORNO_DIARIA",
            "Pat-CADASTRO_GERAL",
            "Pat-CARGO_FUNCAO_PESSOAL_DIARIA",
            "Pat-CARGO_FUNCAO_PESSOAL_UG",
            "Pat-CONSELHO_MUNICIPAL",
            "Pat-DECRETO",
            "Pat-DEVOLUCAO_ADIANTAMENTO",
            "Pat-DIARIA",
            "Pat-DOCUMENTO_DIVERSO",
            "Pat-DOCUMENTO_DIVERSO_PUBLICACAO",
            "Pat-LEI",
            "Pat-MEMBRO_CONSELHO_MUNICIPAL",
            "Pat-PESSOAL",
            "Pat-PRESTACAO_ZIDUZE_ADIANT_DOC",
            "Pat-PRESTACAO_ZIDUZE_ADIANTAMENTO",
            "Pat-PRESTACAO_ZIDUZE_DIARIA",
            "Pat-RELACAO_BENS_MOVIMENTACAO",
            "Pat-RELACAO_BENS_PATRIMONIAIS",
            "Pat-REUNIAO_CONSELHO_MUNICIPAL",
            "Pat-SOLICITACAO",
            // Enc- (28)
            "Enc-DOCUMENTO_DIVERSO",
            "Enc-DOCUMENTO_DIVERSO_PUBLICACAO",
            "Enc-LANCAMENTO_CONTABIL_DIARIO_TCE",
            "Enc-MOVIMENTO_CONTA_CONTABIL_ZOVEV",
            "Enc-SALDO_CONTA_CONTABIL_ZOVEV",
            "Enc-DEMONSTRATIVO_COMPLEMENTAR_INVESTIMENTOS",
            "Enc-RPPS_RN122020_ALIQUOTASCONTRIBPREVID",
            "Enc-RPPS_RN122020_APORTESPREVISTOS",
            "Enc-RPPS_RN122020_APORTESREALIZADOS",
            "Enc-RPPS_RN122020_CAPITALIZACAORECURSOS",
            "Enc-RPPS_RN122020_CENSORECADPROVAVIDA",
            "Enc-RPPS_RN122020_CERTREGULARIDADEPREV",
            "Enc-RPPS_RN122020_COMPENSACAOPREV",
            "Enc-RPPS_RN122020_CONSULTORIA",
            "Enc-RPPS_RN122020_CONTABANCARIA",
            "Enc-RPPS_RN122020_CONTRIB_PREVIDENCIARIAS",
            "Enc-RPPS_RN122020_DEBITOSRPPS",
            "Enc-RPPS_RN122020_DECISOESTCE",
            "Enc-RPPS_RN122020_DESPESAS_ADMINISTRATIVAS",
            "Enc-RPPS_RN122020_LOTACIONOGRAMA",
            "Enc-RPPS_RN122020_MANIFESTACAO",
            "Enc-RPPS_RN122020_PARCELAMENTOSVIGENTES",
            "Enc-RPPS_RN122020_PARCELAMENTOSVIGENTESMOV",
            "Enc-RPPS_RN122020_PLANOFINANCEIRO",
            "Enc-RPPS_RN122020_PLANOPREVIDENCIARIO",
            "Enc-RPPS_RN122020_POLITICAINVESTIMENTO",
            "Enc-RPPS_RN122020_QUESTIONARIO",
            "Enc-RPPS_RN122020_RESULTADOS",
        };
        return nomes;
    }

    // Value of a text field ("" when never set). An unknown name is a fault of
    // the program and raises.
    QString Valor(const QString& campo) const
    {
        // Valor("dia") and Valor("DIA") read the same entry. The name is checked before the
        // lookup; without that a misspelt name would look like a field that was never set.
        const QString chave = chaveTexto(campo);
        return m_textos.value(chave);
    }

    // Sets a text field. A value longer than the field's size is refused: a
    // silently cut output folder or entity would send the run elsewhere.
    void SetValor(const QString& campo, const QString& valor)
    {
        // The checked key serves both the size lookup and the insert, so an unknown name raises
        // before anything is stored.
        const QString chave = chaveTexto(campo);
        const int tamanho = tamanhoTexto().value(chave);
        // DIA has size 2, so "31" is accepted and "031" is refused. The exception leaves before
        // the insert, and the field keeps its former value. The value is the last argument put
        // into the message, so a percent sign followed by a digit in a folder name is not taken
        // for a placeholder.
        if (valor.size() > tamanho)
            throw ErroGeracao(
                QStringLiteral("O valor do campo %1 excede %2 caracteres: \"%3\"").arg(campo).arg(tamanho).arg(valor));
        // Replaces an earlier value and stores the text as given, blanks included. An empty text
        // is stored too, but through Valor it compares equal to a field never set.
        m_textos.insert(chave, valor);
    }

    // Selection flag: empty (null) unless the form set it. Unknown names raise.
    std::optional<bool> Flag(const QString& nome) const
    {
        const QString chave = chaveFlag(nome);
        // Looks the entry up with constFind because three answers are possible: set to true, set
        // to false and not set. Calling value() directly would return false for a flag that is not
        // set and lose that difference. The const lookup also avoids detaching data shared with a
        // copy of the record.
        const auto it = m_flags.constFind(chave);
        if (it == m_flags.constEnd())
            return std::nullopt;
        // The flag was set explicitly, so false here is a choice and not a missing value.
        return it.value();
    }

    // Stores false as an entry of its own: after SetFlag("pla-lei", false), Flag("Pla-LEI") holds
    // false and is not empty. Use LimparFlag to return to the unset state.
    void SetFlag(const QString& nome, bool valor) { m_flags.insert(chaveFlag(nome), valor); }
    // Removing a flag that is not set does nothing, but an unknown name still raises.
    void LimparFlag(const QString& nome) { m_flags.remove(chaveFlag(nome)); }

    // Tells whether a name is known without raising, for text fields and flags alike: "dia" and
    // "pla-lei" are, "LEI" without its prefix is not. It says nothing about whether the field has
    // a value. A true answer does not tell which kind the field is, and Valor("Pla-LEI") still
    // raises.
    static bool DefineCampo(const QString& nome)
    {
        return tamanhoTexto().contains(nome.toUpper()) || indiceFlags().contains(nome.toUpper());
    }

    // Empties the record (every field null).
    void Limpar()
    {
        // Drops the values of this record only; the static lists of names and sizes stay, so the
        // record can be filled again at once.
        m_textos.clear();
        m_flags.clear();
    }

private:
    // Field names are looked up without regard to letter case, as the record's
    // dataset did.
    static const QHash<QString, int>& tamanhoTexto()
    {
        // The lambda runs once, on the first call, and C++ makes the initialisation of a local
        // static safe when several threads arrive together. Later calls return the finished table.
        static const QHash<QString, int> mapa = [] {
            QHash<QString, int> m;
            // The keys get the same toUpper() that the lookups apply, so TratarEmpenhoGlobal is
            // stored as TRATAREMPENHOGLOBAL with size 1. Changing the conversion in one place only
            // would make mixed-case names impossible to find.
            for (const CampoTexto& c : CamposTexto())
                m.insert(QString::fromLatin1(c.nome).toUpper(), c.tamanho);
            return m;
        }();
        return mapa;
    }
    // Maps each flag name in upper case to its position in NomesFlags(), counted from 0. The 36
    // Pla- names take 0 to 35, the 23 Ini- names 36 to 58, and the Mes- names begin at 59; the
    // last name of the list has 267. Inserting a name in the middle therefore shifts the positions
    // after it.
    static const QHash<QString, int>& indiceFlags()
    {
        // Filled once, on first use, like the size table. A hash keeps the check quick, where
        // searching the list would compare names one after another on each access.
        static const QHash<QString, int> mapa = [] {
            QHash<QString, int> m;
            for (int i = 0; i < NomesFlags().size(); ++i)
                m.insert(NomesFlags().at(i).toUpper(), i);
            return m;
        }();
        return mapa;
    }
    // Turns a name in any letter case into the key of m_textos, or raises. Since the key is known
    // to exist in tamanhoTexto(), SetValor can read the size from it without a second check; a
    // missing entry would give size 0 and refuse any text that is not empty.
    static QString chaveTexto(const QString& campo)
    {
        const QString chave = campo.toUpper();
        // The message quotes the name as the caller wrote it and not the upper-case key, so it can
        // be searched for in the calling code.
        if (!tamanhoTexto().contains(chave))
            throw ErroGeracao(QStringLiteral("Campo '%1' não encontrado no registro de opções da geração.").arg(campo));
        return chave;
    }
    // The counterpart for flags. It consults the flag names alone, so Flag("DIA") raises although
    // DIA is a text field. The text is the same as for text fields, so the message does not show
    // which of the two kinds was asked for.
    static QString chaveFlag(const QString& nome)
    {
        const QString chave = nome.toUpper();
        if (!indiceFlags().contains(chave))
            throw ErroGeracao(QStringLiteral("Campo '%1' não encontrado no registro de opções da geração.").arg(nome));
        return chave;
    }

    // Upper-case field name to text. SetValor is the one method that inserts here, so the stored
    // values respect the sizes in CamposTexto().
    QHash<QString, QString> m_textos;
    // Upper-case flag name to choice. An absent key means not set, which Flag reports as an empty
    // optional.
    QHash<QString, bool> m_flags;
};
