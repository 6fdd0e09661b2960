# Expected journal of the current-account month (March 2026, partition 3, entity 1) over mes.sql:
# one record per ledger line of the entity in the month, by entry and line. The current account of
# each line is the one worked out by hand in mes_contacorrente.txt; the untagged control account
# has none. No line is a closing or a reversal: movement type 2. Entity 2's and partition 4's
# lines are not taken.
import os

from pacote import packet

DIARIO = [('ECTCE_Codigo', 11), ('LCDTCE_NUMLANCAMENTO', 'i'), ('LCDTCE_NumSequencial', 'i'), ('MCC_Data', 10),
          ('TMC_Codigo', 1), ('LCDTCE_ContaCorrente', 255), ('LCDTCE_Historico', 255),
          ('LCDTCE_ValorCredito', 17), ('LCDTCE_ValorDebito', 17)]

contas = {}
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'mes_contacorrente.txt'), encoding='utf-8') as f:
    for texto in f.read().split('\n'):
        if texto and not texto.startswith('#'):
            sequencia, conta = texto.split('\t', 1)
            contas[sequencia] = conta

# (SEQUENCIA, account, entry, date, description, credit, debit)
LINHAS = [
    ('1001', '11111190200', 1, '10/03/2026', 'PAGAMENTO DO EMPENHO 45', '300.00', '0.00'),
    ('1002', '21311010000', 1, '10/03/2026', 'PAGAMENTO DO EMPENHO 45', '0.00', '300.00'),
    ('1003', '11111190200', 2, '12/03/2026', 'TRANSFERÊNCIA TR10', '0.00', '500.00'),
    ('1004', '11111190300', 2, '12/03/2026', 'TRANSFERÊNCIA TR10', '500.00', '0.00'),
    ('1005', '62120000000', 3, '15/03/2026', 'ARRECADAÇÃO IPTU', '120.00', '0.00'),
    ('1006', '82111010000', 3, '15/03/2026', 'ARRECADAÇÃO IPTU', '0.00', '120.00'),
    ('1007', '52212010000', 4, '05/03/2026', 'CRÉDITO SUPLEMENTAR DECRETO 12', '0.00', '1000.00'),
    ('1008', '62213010000', 4, '05/03/2026', 'EMPENHO 45', '1000.00', '0.00'),
    ('1009', '81110010000', 5, '18/03/2026', 'CONTRATO 0012/2025', '0.00', '2000.00'),
    ('1010', '81120010000', 5, '18/03/2026', 'CONVÊNIO 12/2025', '2000.00', '0.00'),
    ('1011', '12311050000', 6, '20/03/2026', 'MEDIÇÃO DA OBRA 4/2025', '0.00', '800.00'),
    ('1012', '62213040000', 6, '20/03/2026', 'MEDIÇÃO DA OBRA 4/2025', '800.00', '0.00'),
    ('1013', '11111190200', 7, '25/03/2026', 'TARIFA BANCÁRIA', '0.00', '50.00'),
    ('1014', '11111190100', 7, '25/03/2026', 'TARIFA BANCÁRIA', '50.00', '0.00'),
    ('1015', '89999000000', 7, '25/03/2026', 'CONTROLE', '0.00', '0.00'),
    ('1016', '21321010000', 8, '28/03/2026', 'LIQUIDAÇÃO DO EMPENHO 45', '90.00', '0.00'),
    ('1017', '21881010000', 8, '28/03/2026', 'RETENÇÃO INSS', '0.00', '90.00'),
]

registros, anterior, posicao = [], None, 0
for sequencia, conta, lancamento, data, historico, credito, debito in LINHAS:
    posicao = posicao + 1 if lancamento == anterior else 1
    anterior = lancamento
    registros.append(dict(ECTCE_Codigo=conta, LCDTCE_NUMLANCAMENTO=str(lancamento), LCDTCE_NumSequencial=str(posicao),
                          MCC_Data=data, TMC_Codigo='2', LCDTCE_ContaCorrente=contas[sequencia],
                          LCDTCE_Historico=historico, LCDTCE_ValorCredito=credito, LCDTCE_ValorDebito=debito))
packet('mes', 'LANCAMENTO_CONTABIL_DIARIO_TCE', DIARIO, registros)
